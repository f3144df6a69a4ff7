#include "screens/dienste/alle_dienste_list.h"

#include "bausteine/dienst_serie.h"
#include "bausteine/symbol_icon.h"
#include "daten/abrechnungs_daten.h"
#include "daten/dienste_daten.h"
#include "dialoge/ja_nein_dialog.h"
#include "fehler/fehler.h"
#include "screens/dienste/dienst_edit_seite.h"
#include "screens/dienste/dienste_ansicht.h"
#include "screens/dienste/dienste_filter.h"
#include "screens/dienste/dienste_modell.h"
#include "screens/dienste/serien_ruecknahme.h"
#include "screens/dienste/wo_datum_zeit.h"
#include "shell/navigator.h"
#include "shell/route_namen.h"
#include "vars_und_consts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int maxSuchBreite = 760;

// A deleted service can be brought back (the message's "Rückgängig",
// Ctrl+Z) while the list is open: the question says so, where a master
// record's says that it is gone for good.
QString loeschFrage(const DiensteModell::Dienst& d)
{
    return QStringLiteral("Der Diensteinsatz\n„") + d.dienstart + QStringLiteral("“\nvom ") +
           convertIntToWoDateTime(d.datumVon) + QStringLiteral("\nbis ") +
           convertIntToWoDateTime(d.datumBis) + QStringLiteral(" in\n") + d.gemeinde +
           QStringLiteral("\nwird entfernt.\n\nEr lässt sich gleich danach mit „Rückgängig“ oder Strg+Z "
                          "wiederherstellen.");
}

QString geloeschtMeldung(const DiensteModell::Dienst& d)
{
    return QStringLiteral("Diensteintrag „") + d.dienstart + QStringLiteral("“ von der Kirchengemeinde ") +
           d.gemeinde + QStringLiteral(" wurde gelöscht.");
}

} // namespace

AlleDiensteList::AlleDiensteList(QWidget* parent)
    : Seite(parent)
    , m_modell(new DiensteModell(this))
    , m_filter(new DiensteFilter(this))
    , m_ansicht(new DiensteAnsicht(this))
    , m_suche(new QLineEdit(this))
    , m_sucheLabel(new QLabel(QStringLiteral("Suche nach Dienststelle"), this))
    , m_nichtsGefunden(new QLabel(QStringLiteral("Dienststell/Gemeinde nicht gefunden"), this))
    , m_inhalt(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("alleDiensteList"));

    m_suche->setObjectName(QStringLiteral("suchfeld"));
    // A label of its own, not a placeholder: it stays in view while typing.
    m_sucheLabel->setObjectName(QStringLiteral("suchLabel"));
    m_sucheLabel->setBuddy(m_suche);
    m_suche->setAccessibleName(QStringLiteral("Suche nach Dienststelle"));
    m_suche->setToolTip(QStringLiteral("Suche nach Dienststelle (Strg+F)"));
    m_suche->setClearButtonEnabled(true);
    m_suche->setMaximumWidth(maxSuchBreite);
    m_suche->setMinimumHeight(34);
    m_suche->setTextMargins(6, 0, 0, 0);
    m_suche->addAction(SymbolIcon::icon(Symbol::Lupe), QLineEdit::TrailingPosition);
    m_suche->installEventFilter(this);
    connect(m_suche, &QLineEdit::textChanged, this, &AlleDiensteList::_runFilter);

    m_filter->setSourceModel(m_modell);
    m_ansicht->setModel(m_filter);
    connect(m_ansicht, &DiensteAnsicht::bearbeitenGewuenscht, this,
            [this](const QModelIndex& index) { bearbeite(index.row()); });
    connect(m_ansicht, &DiensteAnsicht::loeschenGewuenscht, this,
            [this](const QModelIndex& index) { loesche(index.row()); });
    connect(m_ansicht, &DiensteAnsicht::menueGewuenscht, this,
            [this](const QModelIndex& index, const QPoint& global) { zeigeMenue(index.row(), global); });

    m_nichtsGefunden->setObjectName(QStringLiteral("nichtsGefunden"));
    m_nichtsGefunden->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_nichtsGefunden->setContentsMargins(16, 24, 16, 16);
    QFont font = m_nichtsGefunden->font();
    font.setPointSizeF(font.pointSizeF() * 1.1);
    m_nichtsGefunden->setFont(font);

    m_inhalt->addWidget(m_ansicht);
    m_inhalt->addWidget(m_nichtsGefunden);

    auto* suchZeile = new QHBoxLayout;
    suchZeile->setContentsMargins(16, 10, 16, 6);
    auto* suchSpalte = new QVBoxLayout;
    suchSpalte->setSpacing(3);
    suchSpalte->addWidget(m_sucheLabel);
    suchSpalte->addWidget(m_suche);
    auto* suchBlock = new QWidget(this);
    suchBlock->setMaximumWidth(maxSuchBreite);
    suchBlock->setLayout(suchSpalte);
    suchSpalte->setContentsMargins(0, 0, 0, 0);
    suchZeile->addWidget(suchBlock);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(suchZeile);
    layout->addWidget(m_inhalt, 1);

    // Ctrl+Z brings the service deleted last back, or else takes back the
    // series the home screen stored last; inside the search field the
    // field's own undo keeps the key.
    auto* zurueck = new QShortcut(QKeySequence::Undo, this);
    zurueck->setContext(Qt::WidgetWithChildrenShortcut);
    connect(zurueck, &QShortcut::activated, this, &AlleDiensteList::rueckgaengig);

    auto* uebernehmen = new QShortcut(uebernehmenTaste(), this);
    uebernehmen->setContext(Qt::WidgetWithChildrenShortcut);
    connect(uebernehmen, &QShortcut::activated, this, [this] {
        const QModelIndex aktuell = m_ansicht->currentIndex();
        if (aktuell.isValid())
            uebernehme(aktuell.row());
    });

    auto* suchen = new QShortcut(QKeySequence::Find, this);
    suchen->setContext(Qt::WidgetWithChildrenShortcut);
    connect(suchen, &QShortcut::activated, this, [this] {
        m_suche->setFocus(Qt::ShortcutFocusReason);
        m_suche->selectAll();
    });

    // A card names the user, the employer and the pay rate of its service.
    zeigtDaten(Datenart::Dienste | Datenart::Benutzer | Datenart::Gemeinden | Datenart::Entgelte);

    diensteListe();
    anzeigeAktualisieren();
    setFocusProxy(m_ansicht);
    if (m_filter->rowCount() > 0)
        m_ansicht->setCurrentIndex(m_filter->index(0, 0));
}

void AlleDiensteList::diensteListe()
{
    QList<DienstListenZeile> zeilen;
    try {
        zeilen = DiensteDaten(datenbank()).diensteListe(gewaehlteBenutzerNr);
    } catch (const Fehler& e) {
        zeigeFehler(QStringLiteral("Die Diensteinsätze konnten nicht geladen werden."), e);
        return;
    }
    m_modell->setzeZeilen(zeilen);
    // Without the marks the list is still the list: a failure leaves them out.
    QHash<qint64, AbrechnungsVermerk> vermerke;
    if (gewaehlteBenutzerNr) {
        try {
            vermerke = AbrechnungsDaten(datenbank()).vermerkeVon(*gewaehlteBenutzerNr);
        } catch (const Fehler&) {
        }
    }
    m_modell->setzeVermerke(std::move(vermerke));
    anzeigeAktualisieren();
}

void AlleDiensteList::_runFilter(const QString& text)
{
    const QModelIndex aktuell = m_ansicht->currentIndex();
    const qint64 id = aktuell.isValid() ? aktuell.data(DiensteModell::DienstIdRolle).toLongLong() : 0;
    m_filter->setSuchtext(text);
    // Stay on the chosen service while it is still shown, else on the first.
    if (aktuell.isValid())
        waehleDienst(id, 0);
    else if (m_filter->rowCount() > 0)
        m_ansicht->setCurrentIndex(m_filter->index(0, 0));
    anzeigeAktualisieren();
}

void AlleDiensteList::neuLaden(std::optional<qint64> dienstId, int ersatzZeile)
{
    // The filter keeps its search text through the reload and applies it to
    // the new rows.
    diensteListe();
    if (dienstId)
        waehleDienst(*dienstId, ersatzZeile);
    else if (m_filter->rowCount() > 0)
        m_ansicht->setCurrentIndex(m_filter->index(0, 0));
    anzeigeAktualisieren();
}

void AlleDiensteList::ladeVeraltete(Datenarten)
{
    const QModelIndex aktuell = m_ansicht->currentIndex();
    const std::optional<qint64> id =
        aktuell.isValid() ? std::optional<qint64>(aktuell.data(DiensteModell::DienstIdRolle).toLongLong())
                          : std::nullopt;
    neuLaden(id, aktuell.isValid() ? aktuell.row() : 0);
}

void AlleDiensteList::waehleDienst(qint64 dienstId, int ersatzZeile)
{
    const int anzahl = m_filter->rowCount();
    if (anzahl == 0)
        return;
    const int quelle = m_modell->zeileVon(dienstId);
    QModelIndex ziel = quelle >= 0 ? m_filter->mapFromSource(m_modell->index(quelle, 0)) : QModelIndex();
    if (!ziel.isValid())
        ziel = m_filter->index(qBound(0, ersatzZeile, anzahl - 1), 0);
    m_ansicht->setCurrentIndex(ziel);
    m_ansicht->scrollTo(ziel);
}

void AlleDiensteList::anzeigeAktualisieren()
{
    const bool leer = m_filter->rowCount() == 0;
    // Only the search field is left to take the keyboard when nothing is shown.
    const bool hatteFokus = m_ansicht->hasFocus();
    m_inhalt->setCurrentWidget(leer ? static_cast<QWidget*>(m_nichtsGefunden) : m_ansicht);
    if (leer && hatteFokus)
        m_suche->setFocus(Qt::OtherFocusReason);
    setTitel(leer ? QString() : m_modell->nutzerName());
}

bool AlleDiensteList::zeigtNichtsGefunden() const
{
    return m_inhalt->currentWidget() == m_nichtsGefunden;
}

int AlleDiensteList::quellZeile(int gezeigteZeile) const
{
    if (gezeigteZeile < 0 || gezeigteZeile >= m_filter->rowCount())
        return -1;
    return m_filter->mapToSource(m_filter->index(gezeigteZeile, 0)).row();
}

void AlleDiensteList::bearbeite(int gezeigteZeile)
{
    const int zeile = quellZeile(gezeigteZeile);
    if (zeile < 0)
        return;
    bearbeiteDienstNr = m_modell->dienst(zeile).dienstId;
    oeffneRoute(Route::dienstBearbeiten);
}

QKeySequence AlleDiensteList::uebernehmenTaste()
{
    return QKeySequence(Qt::CTRL | Qt::Key_D);
}

void AlleDiensteList::uebernehme(int gezeigteZeile)
{
    const int zeile = quellZeile(gezeigteZeile);
    if (zeile < 0)
        return;
    std::optional<Dienst> gespeichert;
    try {
        gespeichert = DiensteDaten(datenbank()).dienst(m_modell->dienst(zeile).dienstId);
    } catch (const Fehler& e) {
        zeigeFehler(QStringLiteral("Der Diensteinsatz konnte nicht gelesen werden."), e);
        return;
    }
    if (!gespeichert) {
        neuLaden(std::nullopt, gezeigteZeile);
        _showSnackBar(DienstEditSeite::vorhandenMeldung());
        return;
    }
    // The home screen takes it once it shows: a week later, for the next Sunday.
    uebernommenerDienst = DienstSerie::verschoben(*gespeichert, 7);
    if (Navigator* navigator = this->navigator())
        navigator->zurBasis();
}

void AlleDiensteList::loesche(int gezeigteZeile)
{
    const int zeile = quellZeile(gezeigteZeile);
    if (zeile < 0)
        return;
    // The card's values as shown now: the reload below replaces the rows.
    const DiensteModell::Dienst dienst = m_modell->dienst(zeile);
    const QPointer<AlleDiensteList> selbst(this);
    const bool bestaetigt = loeschenJaNeinDialog(
        this, QStringLiteral("Soll der Diensteinsatz gelöscht werden?"), loeschFrage(dienst));
    if (!selbst)
        return; // the list went away while the dialog was open: nothing is deleted
    if (!bestaetigt) {
        _showSnackBar(QStringLiteral("Abbruch"));
        return;
    }

    const QString pfad = datenbank();
    std::optional<Dienst> gespeichert;
    try {
        DiensteDaten daten(pfad);
        gespeichert = daten.dienst(dienst.dienstId);
        daten.loesche(dienst.dienstId);
    } catch (const Fehler& e) {
        zeigeFehler(QStringLiteral("Der Diensteinsatz konnte nicht gelöscht werden."), e);
        return;
    }

    // The card that moved into the deleted one's place takes the keyboard.
    neuLaden(dienst.dienstId, gezeigteZeile);
    if (!gespeichert) {
        // Someone else had removed it already; nothing to bring back.
        _showSnackBar(geloeschtMeldung(dienst));
        return;
    }

    m_geloescht = *gespeichert;
    // The message goes with this screen; the undo checks all the same.
    QPointer<AlleDiensteList> seite(this);
    const auto rueckgaengig = [seite] {
        if (seite)
            seite->stelleGeloeschtenWiederHer();
    };
    _showSnackBar(geloeschtMeldung(dienst),
                  MeldungsAktion{QStringLiteral("Rückgängig"), rueckgaengig,
                                 QStringLiteral("Rückgängig: Diensteinsatz wiederherstellen")});
}

void AlleDiensteList::rueckgaengig()
{
    if (m_geloescht) {
        stelleGeloeschtenWiederHer();
        return;
    }
    const std::optional<QString> meldung = nimmSerieZurueck(*this);
    if (!meldung)
        return;
    // The card chosen stays chosen, or the one now in its place.
    const QModelIndex aktuell = m_ansicht->currentIndex();
    neuLaden(aktuell.isValid()
                 ? std::optional<qint64>(aktuell.data(DiensteModell::DienstIdRolle).toLongLong())
                 : std::nullopt,
             aktuell.isValid() ? aktuell.row() : 0);
    _showSnackBar(*meldung);
}

void AlleDiensteList::stelleGeloeschtenWiederHer()
{
    if (!m_geloescht)
        return;
    const Dienst geloescht = *m_geloescht;
    try {
        DiensteDaten(datenbank()).stelleWiederHer(geloescht);
    } catch (const Fehler& e) {
        zeigeFehler(QStringLiteral("Der Diensteinsatz konnte nicht wiederhergestellt werden."), e);
        return;
    }
    m_geloescht.reset();
    neuLaden(geloescht.dienstId);
    m_ansicht->setFocus(Qt::OtherFocusReason);
    _showSnackBar(QStringLiteral("Der Diensteinsatz wurde wiederhergestellt."));
}

QMenu* AlleDiensteList::erzeugeMenue(int gezeigteZeile)
{
    auto* menue = new QMenu(this);
    menue->setObjectName(QStringLiteral("kartenMenue"));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    QAction* bearbeiten =
        menue->addAction(SymbolIcon::icon(Symbol::Stift), QStringLiteral("Diensteinsatz bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("bearbeitenAktion"));
    // The key is named, not bound: the list's own shortcut works with or without the menu.
    QAction* uebernehmen = menue->addAction(SymbolIcon::icon(Symbol::Kopie),
                                            QStringLiteral("Als neuen Diensteinsatz übernehmen\tStrg+D"));
    uebernehmen->setObjectName(QStringLiteral("uebernehmenAktion"));
    QAction* loeschen =
        menue->addAction(SymbolIcon::icon(Symbol::Papierkorb), QStringLiteral("Diensteinsatz löschen ..."));
    loeschen->setObjectName(QStringLiteral("loeschenAktion"));

    // The row is looked up again when chosen: the card may have gone meanwhile.
    const qint64 id = m_modell->dienst(quellZeile(gezeigteZeile)).dienstId;
    const auto gezeigt = [this, id]() -> int {
        const int quelle = m_modell->zeileVon(id);
        const QModelIndex index =
            quelle >= 0 ? m_filter->mapFromSource(m_modell->index(quelle, 0)) : QModelIndex();
        return index.isValid() ? index.row() : -1;
    };
    // Queued, so that the menu has closed before a dialog or a screen opens.
    connect(
        bearbeiten, &QAction::triggered, this, [this, gezeigt] { bearbeite(gezeigt()); },
        Qt::QueuedConnection);
    connect(
        uebernehmen, &QAction::triggered, this, [this, gezeigt] { uebernehme(gezeigt()); },
        Qt::QueuedConnection);
    connect(
        loeschen, &QAction::triggered, this, [this, gezeigt] { loesche(gezeigt()); }, Qt::QueuedConnection);
    return menue;
}

void AlleDiensteList::zeigeMenue(int gezeigteZeile, const QPoint& global)
{
    if (quellZeile(gezeigteZeile) < 0)
        return;
    erzeugeMenue(gezeigteZeile)->popup(global);
}

bool AlleDiensteList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_suche) {
        const bool taste = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        const auto* key = taste ? static_cast<QKeyEvent*>(event) : nullptr;
        // Escape first empties a filled search field; the next one leaves the screen.
        if (key && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            !m_suche->text().isEmpty()) {
            // Taking the shortcut's turn keeps the title bar's Escape from firing.
            if (event->type() == QEvent::KeyPress)
                m_suche->clear();
            event->accept();
            return true;
        }
        // Down goes from the search field into the list.
        if (key && event->type() == QEvent::KeyPress && key->key() == Qt::Key_Down &&
            m_filter->rowCount() > 0) {
            m_ansicht->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return Seite::eventFilter(watched, event);
}
