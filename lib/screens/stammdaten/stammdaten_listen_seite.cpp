#include "screens/stammdaten/stammdaten_listen_seite.h"

#include "bausteine/runder_add_button.h"
#include "bausteine/zugang.h"
#include "dialoge/ja_nein_dialog.h"
#include "fehler/fehler.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeySequence>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
constexpr int maxInhaltsBreite = 760;
constexpr int addButtonRand = 24;
} // namespace

StammdatenListenSeite::StammdatenListenSeite(std::unique_ptr<StammdatenTabelle> daten, Formular formular,
                                             QWidget* parent)
    : Seite(parent)
    , m_daten(std::move(daten))
    , m_formular(std::move(formular))
    , m_scroll(new QScrollArea(this))
    , m_inhalt(new QWidget)
    , m_kartenLayout(new QVBoxLayout)
    , m_addButton(new RunderAddButton(QStringLiteral("Hinzufügen"), this))
{
    m_scroll->setObjectName(QStringLiteral("listenBereich"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_inhalt->setObjectName(QStringLiteral("listenInhalt"));

    // The cards keep to a readable width in a wide window; the space below the
    // last card leaves it clear of the floating add button.
    auto* spalte = new QHBoxLayout(m_inhalt);
    spalte->setContentsMargins(16, 16, 16, 16 + 56 + addButtonRand);
    auto* mitte = new QWidget(m_inhalt);
    mitte->setObjectName(QStringLiteral("kartenListe"));
    mitte->setMaximumWidth(maxInhaltsBreite);
    mitte->setLayout(m_kartenLayout);
    // The cards are its only children: a reader counts them as the entries.
    Zugang::setRolle(mitte, QAccessible::List);
    m_liste = mitte;
    m_kartenLayout->setContentsMargins(0, 0, 0, 0);
    m_kartenLayout->setSpacing(10);
    m_kartenLayout->addStretch(1);
    spalte->addStretch(0);
    spalte->addWidget(mitte, 1);
    spalte->addStretch(0);
    m_scroll->setWidget(m_inhalt);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    m_addButton->setObjectName(QStringLiteral("addButton"));
    m_addButton->raise();
    connect(m_addButton, &QAbstractButton::clicked, this, &StammdatenListenSeite::hinzufuegen);
    auto* neu = new QShortcut(QKeySequence::New, this);
    neu->setContext(Qt::WidgetWithChildrenShortcut);
    connect(neu, &QShortcut::activated, this, &StammdatenListenSeite::hinzufuegen);
    m_addButton->setToolTip(QStringLiteral("Hinzufügen (Strg+N)"));
    // Delete asks about the card that has the keyboard, as its delete button would.
    auto* entf = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    entf->setContext(Qt::WidgetWithChildrenShortcut);
    connect(entf, &QShortcut::activated, this, [this] {
        const std::optional<FokusZiel> fokus = aktuellerFokus();
        if (fokus && fokus->teil)
            loeschen(fokus->position);
    });
    zeigtDaten(m_daten->art());
}

void StammdatenListenSeite::focusInEvent(QFocusEvent* event)
{
    // The screen itself takes no input: the keyboard starts on the first card,
    // or on the add button when the list is empty.
    Seite::focusInEvent(event);
    if (m_karten.isEmpty())
        m_addButton->setFocus(event->reason());
    else
        m_karten.first()->teil(StammdatenKarte::Teil::Default)->setFocus(event->reason());
}

void StammdatenListenSeite::_initDatabase()
{
    _updateList();
}

void StammdatenListenSeite::_updateList()
{
    const std::optional<FokusZiel> fokus = aktuellerFokus();
    try {
        m_eintraege = ladeEintraege();
    } catch (const Fehler& e) {
        // The cards keep showing what was loaded before.
        zeigeFehler(QStringLiteral("Die Liste konnte nicht geladen werden."), e);
        return;
    }
    zeichneListe();
    if (fokus)
        fokusWiederherstellen(*fokus);
}

bool StammdatenListenSeite::istDefault(int position) const
{
    return position >= 0 && position < m_eintraege.size() && m_eintraege.at(position).istDefault;
}

void StammdatenListenSeite::changeDefault(int position, qint64 id, bool setzen)
{
    try {
        m_daten->setzeDefault(id, setzen);
        if (setzen)
            _showSnackBar(defaultMeldung(position));
    } catch (const Fehler& e) {
        zeigeFehler(QStringLiteral("Die Vorauswahl konnte nicht gespeichert werden."), e);
    }
    _initDatabase();
}

void StammdatenListenSeite::loeschen(int position)
{
    if (position < 0 || position >= m_eintraege.size())
        return;
    const qint64 id = idAn(position);
    const std::optional<FokusZiel> fokus = aktuellerFokus();
    vorLoeschen(position);
    QPointer<StammdatenListenSeite> selbst(this);
    try {
        const LoeschFrage frage = loeschFrage(position, m_daten->zaehlung(id));
        const bool bestaetigt = loeschenJaNeinDialog(this, frage.titel, frage.text);
        if (!selbst)
            return; // the list went away while the dialog was open: nothing is deleted
        if (bestaetigt)
            m_daten->loesche(id);
    } catch (const Fehler& e) {
        zeigeFehler(QStringLiteral("Löschen fehlgeschlagen, es wurde nichts gelöscht."), e);
    }
    _initDatabase();
    if (fokus)
        fokusWiederherstellen(*fokus);
}

void StammdatenListenSeite::hinzufuegen()
{
    m_fokusVorFormular = aktuellerFokus();
    vorHinzufuegen();
    oeffneRoute(m_formular.hinzufuegenRoute);
}

void StammdatenListenSeite::bearbeiten(int position)
{
    if (position < 0 || position >= m_eintraege.size())
        return;
    m_fokusVorFormular = aktuellerFokus();
    vorBearbeiten(position);
    oeffneRoute(m_formular.bearbeitenRoute);
}

int StammdatenListenSeite::rechtsUntenFrei() const
{
    return m_addButton->width() + addButtonRand;
}

void StammdatenListenSeite::ladeVeraltete(Datenarten)
{
    _initDatabase();
}

void StammdatenListenSeite::wiederGezeigt()
{
    Seite::wiederGezeigt();
    if (m_fokusVorFormular)
        fokusWiederherstellen(*m_fokusVorFormular);
    m_fokusVorFormular.reset();
}

void StammdatenListenSeite::resizeEvent(QResizeEvent* event)
{
    Seite::resizeEvent(event);
    m_addButton->move(width() - m_addButton->width() - addButtonRand,
                      height() - m_addButton->height() - addButtonRand);
    m_addButton->raise();
}

void StammdatenListenSeite::zeichneListe()
{
    // The card whose button started this reload may still be running its
    // signal, so old cards are detached now and deleted later.
    for (StammdatenKarte* karte : std::as_const(m_karten)) {
        karte->hide();
        karte->setParent(nullptr);
        karte->deleteLater();
    }
    m_karten.clear();

    for (int position = 0; position < m_eintraege.size(); ++position) {
        const Eintrag& eintrag = m_eintraege.at(position);
        auto* karte = new StammdatenKarte(eintrag.id, eintrag.titel, eintrag.text, eintrag.istDefault);
        if (!eintrag.vorleseName.isEmpty() || !eintrag.kurzName.isEmpty())
            karte->setZugangsNamen(eintrag.vorleseName.isEmpty() ? karte->accessibleName()
                                                                 : eintrag.vorleseName,
                                   eintrag.kurzName.isEmpty() ? eintrag.titel : eintrag.kurzName);
        connect(karte, &StammdatenKarte::defaultGeklickt, this,
                [this, position](bool setzen) { changeDefault(position, idAn(position), setzen); });
        connect(karte, &StammdatenKarte::bearbeitenGeklickt, this,
                [this, position] { bearbeiten(position); });
        connect(karte, &StammdatenKarte::loeschenGeklickt, this, [this, position] { loeschen(position); });
        karte->teil(StammdatenKarte::Teil::Loeschen)->setToolTip(QStringLiteral("Löschen (Entf)"));
        m_kartenLayout->insertWidget(position, karte);
        m_karten.append(karte);
    }
    // Shown and laid out at once, so that the keyboard and the scrolling can
    // reach the new cards before the event loop runs again.
    for (StammdatenKarte* karte : std::as_const(m_karten))
        karte->show();
    m_inhalt->layout()->activate();
    ordneTabReihenfolge();
}

void StammdatenListenSeite::ordneTabReihenfolge()
{
    // Card by card: check box, edit, delete; the add button last.
    QWidget* vorher = nullptr;
    for (StammdatenKarte* karte : std::as_const(m_karten)) {
        for (auto teil : {StammdatenKarte::Teil::Default, StammdatenKarte::Teil::Bearbeiten,
                          StammdatenKarte::Teil::Loeschen}) {
            if (vorher)
                QWidget::setTabOrder(vorher, karte->teil(teil));
            vorher = karte->teil(teil);
        }
    }
    if (vorher)
        QWidget::setTabOrder(vorher, m_addButton);
}

void StammdatenListenSeite::showEvent(QShowEvent* event)
{
    // Built before the screen joined the window; the window's focus chain
    // takes the order only now.
    Seite::showEvent(event);
    ordneTabReihenfolge();
    m_liste->setAccessibleName(titel());
}

std::optional<StammdatenListenSeite::FokusZiel> StammdatenListenSeite::aktuellerFokus() const
{
    // The window's focus widget, also while a dialog has the keyboard.
    const QWidget* fokus = window()->focusWidget();
    if (!fokus)
        return std::nullopt;
    if (fokus == m_addButton)
        return FokusZiel{};
    for (int position = 0; position < m_karten.size(); ++position)
        if (const auto teil = m_karten.at(position)->teilVon(fokus))
            return FokusZiel{m_karten.at(position)->id(), position, teil};
    return std::nullopt;
}

void StammdatenListenSeite::fokusWiederherstellen(const FokusZiel& ziel)
{
    if (!ziel.teil || m_karten.isEmpty()) {
        m_addButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The same control of the same row; if the row has gone, the card that took
    // its place, or the last one.
    StammdatenKarte* karte = nullptr;
    for (StammdatenKarte* k : std::as_const(m_karten))
        if (k->id() == ziel.id)
            karte = k;
    if (!karte)
        karte = m_karten.at(qBound(0, ziel.position, int(m_karten.size()) - 1));
    karte->teil(*ziel.teil)->setFocus(Qt::OtherFocusReason);
    m_scroll->ensureWidgetVisible(karte);
}

qint64 StammdatenListenSeite::idAn(int position) const
{
    return m_eintraege.value(position).id;
}
