/*
 * Carries an add or edit form from building to saving. A subclass adds its controls in screen
 * order and then calls abschliessen, which adds the buttons and fixes the tab order. Two snapshots
 * are kept: m_stand holds the texts that zuruecksetzen restores, m_unveraendert the texts and
 * check marks that hatAenderungen compares with. speichern hands over the values, checks all
 * fields, hands over again, writes through the subclass and closes. A failed check, a failed load
 * or a Fehler while writing leaves the form open.
 */
#include "screens/stammdaten/stammdaten_formular_seite.h"

#include "bausteine/datum_eingabe_formatierer.h"
#include "bausteine/hervorgehobener_button.h"
#include "bausteine/rad_sperre.h"
#include "dialoge/aenderungen_verwerfen_dialog.h"
#include "fehler/fehler.h"
#include "kontakt.h"
#include "shell/navigator.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
constexpr int maxFormularBreite = 720;
} // namespace

StammdatenFormularSeite::StammdatenFormularSeite(QWidget* parent)
    : Seite(parent)
    , m_scroll(new QScrollArea(this))
    , m_spalte(new QVBoxLayout)
{
    m_scroll->setObjectName(QStringLiteral("formularBereich"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);

    // The form keeps to a readable width, centred in a wide window.
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("formularInhalt"));
    auto* zeile = new QHBoxLayout(inhalt);
    zeile->setContentsMargins(20, 20, 20, 16);
    auto* mitte = new QWidget(inhalt);
    mitte->setMaximumWidth(maxFormularBreite);
    mitte->setLayout(m_spalte);
    m_spalte->setContentsMargins(0, 0, 0, 0);
    m_spalte->setSpacing(10);
    // The column grows first, up to its maximum, and the stretches share the rest: 1000 pixels
    // leave 960 inside the margins, 720 for the column and 120 on either side.
    zeile->addStretch(0);
    zeile->addWidget(mitte, 1);
    zeile->addStretch(0);
    m_scroll->setWidget(inhalt);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    // From every control of the screen, the title bar's buttons included,
    // which lie beside it; only the screen on top is shown.
    auto* sichern = new QShortcut(QKeySequence::Save, this);
    sichern->setContext(Qt::WindowShortcut);
    connect(sichern, &QShortcut::activated, this, &StammdatenFormularSeite::speichern);

    // Whatever takes the focus, by Tab, Enter or a click, scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        // The signal covers the whole application, so widgets outside this form are filtered out;
        // neu is null when no widget has the focus.
        if (neu && m_scroll->widget()->isAncestorOf(neu))
            sichtbarMachen(neu);
    });
}

FeldArt StammdatenFormularSeite::textArt(const QString& label, const QString& objektName, Symbol symbol,
                                         int maxLaenge)
{
    FeldArt art;
    art.label = label;
    art.objektName = objektName;
    art.symbol = symbol;
    art.maxLaenge = maxLaenge;
    return art;
}

FeldArt StammdatenFormularSeite::mehrzeiligArt(const QString& label, const QString& objektName, Symbol symbol)
{
    FeldArt art = textArt(label, objektName, symbol);
    art.eingabe = FeldArt::Eingabe::Mehrzeilig;
    return art;
}

FeldArt StammdatenFormularSeite::datumArt(const QString& label, const QString& objektName,
                                          const QString& meldung)
{
    FeldArt art = textArt(label, objektName, Symbol::Kalender);
    art.hinweis = QStringLiteral("tt.mm.jjjj");
    art.formatierer = datumMaske();
    art.pruefung = FeldPruefungen::datum(meldung);
    return art;
}

FormularFeld* StammdatenFormularSeite::feld(const FeldArt& art)
{
    auto* feld = new FormularFeld(art, this);
    m_spalte->addWidget(feld);
    m_felder.append(feld);
    // This list drives both Enter and the tab order, so the order of the calls is the order on the
    // keyboard.
    m_fokusReihe.append(feld->eingabe());
    connect(feld, &FormularFeld::bestaetigt, this, [this, feld] { fokusWeiter(feld->eingabe()); });
    // The first field stands in for the page: focus given to the page lands in its input.
    if (m_felder.size() == 1)
        setFocusProxy(feld->eingabe());
    return feld;
}

// Only creates the box and records it for the change check. It enters the layout and the focus
// order when it is passed to nebeneinander.
QCheckBox* StammdatenFormularSeite::checkBox(const QString& text, const QString& objektName)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(objektName);
    box->setAccessibleName(text);
    m_checkBoxen.append(box);
    return box;
}

void StammdatenFormularSeite::nebeneinander(const QList<QWidget*>& widgets)
{
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(0, 4, 0, 4);
    zeile->setSpacing(28);
    zeile->addSpacing(24 + 12); // in line with the inputs, past the symbol column
    for (QWidget* widget : widgets) {
        zeile->addWidget(widget);
        m_fokusReihe.append(widget);
    }
    zeile->addStretch(1);
    m_spalte->addLayout(zeile);
}

void StammdatenFormularSeite::abschliessen()
{
    m_zuruecksetzen = new QPushButton(QStringLiteral("Zurücksetzen"), this);
    m_zuruecksetzen->setObjectName(QStringLiteral("zuruecksetzenButton"));
    m_zuruecksetzen->setAccessibleName(QStringLiteral("Zurücksetzen"));
    // Outside a dialog this is off by default; with it, Enter presses the button once the focus is
    // there.
    m_zuruecksetzen->setAutoDefault(true);
    m_speichern = new HervorgehobenerButton(QString(), this);
    m_speichern->setObjectName(QStringLiteral("speichernButton"));
    for (QPushButton* knopf :
         {static_cast<QPushButton*>(m_zuruecksetzen), static_cast<QPushButton*>(m_speichern)}) {
        knopf->setMinimumHeight(36);
        knopf->setMinimumWidth(150);
    }
    connect(m_zuruecksetzen, &QPushButton::clicked, this, &StammdatenFormularSeite::zuruecksetzen);
    connect(m_speichern, &QPushButton::clicked, this, &StammdatenFormularSeite::speichern);
    // Called again with the current mode because an earlier call had no save button to label yet.
    // modusGeaendert therefore runs once more too.
    setBearbeitung(m_istBearbeitung);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(0, 14, 0, 0);
    knoepfe->setSpacing(16);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_zuruecksetzen);
    knoepfe->addWidget(m_speichern);
    knoepfe->addStretch(1);
    m_spalte->addLayout(knoepfe);
    m_fokusReihe << m_zuruecksetzen << m_speichern;

    auto* fuss = new QLabel(Kontakt::aktuell().fusszeile(), this);
    fuss->setObjectName(QStringLiteral("fusszeile"));
    fuss->setAlignment(Qt::AlignCenter);
    fuss->setForegroundRole(QPalette::PlaceholderText);
    QFont font = fuss->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    fuss->setFont(font);
    fuss->setHidden(fuss->text().isEmpty());
    m_spalte->addSpacing(18);
    m_spalte->addWidget(fuss);
    m_spalte->addStretch(1);

    // Links neighbours pair by pair, which is why it follows the last addition: with fields A and
    // B the chain is A, B, Zurücksetzen, save button.
    for (qsizetype i = 1; i < m_fokusReihe.size(); ++i)
        QWidget::setTabOrder(m_fokusReihe.at(i - 1), m_fokusReihe.at(i));
    // Scrolling the page must not change a drop-down the pointer passes over.
    RadSperre::schuetzeAlleUnter(this);
}

void StammdatenFormularSeite::setBearbeitung(bool bearbeitung)
{
    m_istBearbeitung = bearbeitung;
    if (m_speichern) {
        const QString text = bearbeitung ? QStringLiteral("Aktualisieren") : QStringLiteral("Speichern");
        m_speichern->setText(text);
        m_speichern->setAccessibleName(text);
        m_speichern->setToolTip(text + QStringLiteral(" (Strg+S)"));
    }
    modusGeaendert();
}

// Records field texts only; check boxes have to be put back by the subclass in nachZuruecksetzen.
void StammdatenFormularSeite::merkeStand()
{
    m_stand.clear();
    for (FormularFeld* feld : std::as_const(m_felder))
        m_stand.insert(feld, feld->text());
}

void StammdatenFormularSeite::ladenFehlgeschlagen(const QString& was, const Fehler& fehler)
{
    m_ladenFehlgeschlagen = true;
    zeigeFehler(was, fehler);
}

void StammdatenFormularSeite::zuruecksetzen()
{
    for (FormularFeld* feld : std::as_const(m_felder)) {
        // A field without a recorded text, such as before the first merkeStand, is emptied.
        feld->setText(m_stand.value(feld));
        feld->setFehler(QString());
    }
    // Runs before the new snapshot so that whatever the subclass puts back counts as unchanged.
    nachZuruecksetzen();
    merkeUnveraendert();
}

void StammdatenFormularSeite::merkeUnveraendert()
{
    m_unveraendert = aktuellerStand();
    m_unveraendertGemerkt = true;
}

QStringList StammdatenFormularSeite::aktuellerStand() const
{
    // Values are told apart by position alone: two fields with "Ort" and nothing, followed by a
    // ticked box, give "Ort", "", "1".
    QStringList stand;
    for (FormularFeld* feld : m_felder)
        stand << feld->text();
    for (QCheckBox* box : m_checkBoxen)
        stand << (box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return stand;
}

bool StammdatenFormularSeite::hatAenderungen() const
{
    // Until the first snapshot exists the form reports no changes, so filling the fields
    // beforehand does not count as editing.
    return m_unveraendertGemerkt && aktuellerStand() != m_unveraendert;
}

bool StammdatenFormularSeite::darfVerlassen()
{
    // The dialog opens only if there are changes; otherwise the first half already settles the
    // answer.
    return !hatAenderungen() || aenderungenVerwerfenDialog(this);
}

void StammdatenFormularSeite::showEvent(QShowEvent* event)
{
    // A form may be shown more than once. The flag checked below keeps a later showing from taking
    // typed text for the unchanged state.
    Seite::showEvent(event);
    // By the first showing the form has built its fields and loaded its record.
    if (!m_unveraendertGemerkt)
        merkeUnveraendert();
}

void StammdatenFormularSeite::speichern()
{
    // Handed over before the checks so that they can rely on the form's current state, and once
    // more after them because a check may rewrite its field.
    uebergeben();
    // Cleared at each save, so only a check from this run can ask for a refresh.
    m_standNachPruefung = false;
    FormularFeld* erstesFalsches = nullptr;
    // pruefen comes first in the condition and so runs for every field: all messages appear at
    // once, while only the first failing field is kept for the focus.
    for (FormularFeld* feld : std::as_const(m_felder))
        if (!feld->pruefen().isEmpty() && !erstesFalsches)
            erstesFalsches = feld;
    // Done before the early return, so a rewritten text becomes the reset state even if another
    // field fails.
    if (m_standNachPruefung)
        merkeStand();
    if (erstesFalsches) {
        erstesFalsches->eingabe()->setFocus(Qt::OtherFocusReason);
        return;
    }
    uebergeben();

    // Nothing here clears this flag, so correcting the fields does not lift the refusal; the page
    // has to be opened again.
    if (m_ladenFehlgeschlagen) {
        _showSnackBar(QStringLiteral("Die gespeicherten Daten konnten nicht geladen werden. Damit sie "
                                     "nicht überschrieben werden, wird nicht gespeichert.\nBitte die "
                                     "Seite schließen und erneut öffnen."));
        return;
    }
    QString meldung;
    // Only Fehler is caught. The unchanged snapshot is not renewed on this path, so the typed
    // input still counts as changes.
    try {
        meldung = schreiben();
    } catch (const Fehler& e) {
        zeigeFehler(QStringLiteral("Speichern fehlgeschlagen. Die Eingaben bleiben erhalten."), e);
        return;
    }
    // The message belongs to the screen below, which the form returns to.
    Navigator* navigator = this->navigator();
    // Taken before closing, so the saved values no longer count as changes when the form goes.
    merkeUnveraendert();
    schliessen();
    // The navigator was fetched while the form was still open; after schliessen only local
    // variables are used.
    if (navigator && !meldung.isEmpty())
        navigator->zeigeNachricht(meldung);
}

void StammdatenFormularSeite::fokusWeiter(QWidget* von)
{
    // A widget not in the list gives -1, so i starts at 0 and the condition i >= 1 ends the loop
    // at once. Otherwise the search starts one place further on, skips controls that are disabled
    // or take no focus, and does not wrap round at the end.
    const qsizetype index = m_fokusReihe.indexOf(von);
    for (qsizetype i = index + 1; i >= 1 && i < m_fokusReihe.size(); ++i) {
        QWidget* naechstes = m_fokusReihe.at(i);
        if (naechstes->isEnabled() && naechstes->focusPolicy() != Qt::NoFocus) {
            naechstes->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void StammdatenFormularSeite::sichtbarMachen(QWidget* widget)
{
    // The whole field with its label and message, not only the input.
    QWidget* ziel = widget;
    // Climbs from the widget towards the scrolled content and keeps the outermost field found.
    // Controls outside a field, such as the buttons, are scrolled to by themselves.
    for (QWidget* w = widget; w && w != m_scroll->widget(); w = w->parentWidget())
        if (qobject_cast<FormularFeld*>(w))
            ziel = w;
    m_scroll->ensureWidgetVisible(ziel, 8, 8);
}
