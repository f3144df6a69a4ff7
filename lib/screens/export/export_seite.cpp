/*
 * Builds the selection screen for an export and runs the export itself; what differs between
 * document kinds comes in through m_art. The constructor loads the data and then builds the body
 * once. Ticks reach m_gemeindeAuswahl through the toggled signal of the check boxes, and a row
 * number means the same employer in the boxes, labels, flags, names and ids. A changed date is
 * stored in the period both screens share and moves the ticks along. exportieren() checks the
 * input, lets the report write its file and then has the run mark what was submitted.
 */
#include "screens/export/export_seite.h"

#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/hervorgehobener_button.h"
#include "bausteine/kurz_text.h"
#include "bausteine/rad_sperre.h"
#include "bausteine/symbol_bild.h"
#include "berichte/abrechnungs_lauf.h"
#include "berichte/datei_vorschlag.h"
#include "daten/abrechnungs_daten.h"
#include "dialoge/abgerechnet_dialog.h"
#include "fehler/fehler.h"
#include "plattform/plattform.h"
#include "vars_und_consts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int maxBreite = 720;

// The period chosen last on either export screen, while the program runs.
std::optional<ExportZeitraum>& gewaehlterZeitraum()
{
    // Built on the first call and kept until the program ends. Callers get a reference, so they
    // assign to it and reset it through this function.
    static std::optional<ExportZeitraum> zeitraum;
    return zeitraum;
}

struct ZeitraumWahl {
    ExportZeitraum::Wahl wahl;
    const char* text;
    const char* name;
    const char* tipp;
    Qt::Key taste; // with Alt
};

// The buttons appear in this order, and a new row gets its button and shortcut without further
// code. Each key must be unique on the screen: Qt does not emit activated() for an ambiguous
// shortcut.
const ZeitraumWahl zeitraumWahlen[] = {
    {ExportZeitraum::Wahl::LetzterMonat, "Letzter Monat", "letzterMonat",
     "Den ganzen Vormonat exportieren (Alt+L)", Qt::Key_L},
    {ExportZeitraum::Wahl::DieserMonat, "Dieser Monat", "dieserMonat",
     "Den ganzen laufenden Monat exportieren (Alt+D)", Qt::Key_D},
    {ExportZeitraum::Wahl::LetztesQuartal, "Letztes Quartal", "letztesQuartal",
     "Das ganze vorige Quartal exportieren (Alt+Q)", Qt::Key_Q},
    {ExportZeitraum::Wahl::LetztesJahr, "Letztes Jahr", "letztesJahr",
     "Das ganze vorige Jahr exportieren (Alt+J)", Qt::Key_J},
};

QFrame* trenner(QWidget* parent)
{
    auto* linie = new QFrame(parent);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

QLabel* ueberschrift(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // The changed copy has to be set back, because font() gives no access to the label's own font.
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

} // namespace

ExportSeite::ExportSeite(ExportArt art, QWidget* parent)
    : Seite(parent)
    , m_art(std::move(art))
    , m_scroll(new QScrollArea(this))
{
    m_scroll->setObjectName(QStringLiteral("exportBereich"));
    // The content follows the width of the viewport, which lets the long names wrap instead of
    // running out of sight.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    // Whatever takes the focus, by Tab or a click, scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        if (neu && m_scroll->widget() && m_scroll->widget()->isAncestorOf(neu))
            m_scroll->ensureWidgetVisible(neu, 20, 20);
    });

    // In a date field Ctrl+A keeps selecting its text; the field takes the
    // key before this shortcut sees it.
    auto* alle = new QShortcut(QKeySequence::SelectAll, this);
    // Works while the focus is on this screen or a widget inside it, not elsewhere in the window.
    alle->setContext(Qt::WidgetWithChildrenShortcut);
    connect(alle, &QShortcut::activated, this, &ExportSeite::alleAnhaken);

    // Without a selected user there is nothing to export (the menu does not
    // open the screen then).
    if (gewaehlteBenutzerNr) {
        try {
            m_daten = m_art.laden(*gewaehlteBenutzerNr);
        } catch (const Fehler& fehler) {
            // Nothing loaded: the screen shows its no-data body and offers
            // nothing to export.
            zeigeFehler(QStringLiteral("Die Daten für den Export wurden nicht geladen."), fehler);
        }
        // Employers and flags change together: no flag outlives the employer it was for.
        m_gemeindeAuswahl = QList<bool>(m_daten.anzahlGemeinden(), false);
    }
    // Comes after the load, since the body depends on m_daten. A second call would append to
    // m_haken and m_namen without emptying them, and the row numbers would no longer fit.
    aufbauen();
}

void ExportSeite::aufbauen()
{
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("exportInhalt"));
    auto* zeile = new QHBoxLayout(inhalt);
    zeile->setContentsMargins(20, 20, 20, 16);
    auto* mitte = new QWidget(inhalt);
    mitte->setMaximumWidth(maxBreite);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(10);
    // The column takes all the width up to maxBreite, then the two stretches share the rest and
    // centre it. In a viewport of 1000 pixels the margins leave 960, the column gets 720 and the
    // sides share the other 240.
    zeile->addStretch(0);
    zeile->addWidget(mitte, 1);
    zeile->addStretch(0);

    if (!m_daten.hatDienste()) {
        setTitel(m_art.ohneDatenTitel);
        auto* meldung = new QLabel(QStringLiteral("-- Meldung --\nKeine Daten vorhanden!"), mitte);
        meldung->setObjectName(QStringLiteral("keineDaten"));
        meldung->setAlignment(Qt::AlignCenter);
        // One part of the free height above and two below put the message about a third of the way
        // down.
        spalte->addStretch(1);
        spalte->addWidget(meldung);
        spalte->addStretch(2);
    } else {
        setTitel(m_art.mitDatenTitel);
        baueAuswahl(spalte);
    }
    // The scroll area takes ownership of inhalt, which was created without a parent. It is handed
    // over with its layout already filled.
    m_scroll->setWidget(inhalt);
}

void ExportSeite::baueAuswahl(QVBoxLayout* spalte)
{
    // The layout was installed on the centred column widget, so its parent widget is the right
    // parent for everything added here.
    QWidget* mitte = spalte->parentWidget();
    spalte->addWidget(ueberschrift(QStringLiteral("für:"), QStringLiteral("fuer"), mitte));
    const Benutzer benutzer = m_daten.benutzer().value_or(Benutzer());
    auto* absender = new QLabel(KurzText::anzeige(benutzer.name, KurzText::zeile) + QStringLiteral("\n") +
                                    KurzText::anzeige(benutzer.strasse, KurzText::zeile) +
                                    QStringLiteral("\n") + KurzText::anzeige(benutzer.ort, KurzText::zeile),
                                mitte);
    absender->setObjectName(QStringLiteral("benutzer"));
    absender->setTextInteractionFlags(Qt::TextSelectableByMouse);
    absender->setWordWrap(true);
    spalte->addWidget(absender);
    spalte->addWidget(trenner(mitte));

    spalte->addWidget(ueberschrift(QStringLiteral("an Dienstgeber(n)/Kirchengemeinde(n):"),
                                   QStringLiteral("anDienstgeber"), mitte));
    const QString tipp = QStringLiteral("Dienstgeber an- oder abwählen (Leertaste); alle wählen (Strg+A)");
    const QStringList namen = m_daten.gemeindeNamen();
    for (int i = 0; i < namen.size(); ++i) {
        const QString name = KurzText::anzeige(namen.at(i), KurzText::zeile);
        // The box has no text of its own because QCheckBox does not wrap it. The label beside it
        // shows the name, eventFilter() makes that label clickable, and the accessible name is set
        // by hand.
        auto* haken = new QCheckBox(mitte);
        haken->setObjectName(QStringLiteral("gemeinde_%1").arg(i));
        haken->setAccessibleName(name);
        haken->setToolTip(tipp);
        auto* label = new QLabel(name, mitte);
        label->setObjectName(QStringLiteral("gemeindeName_%1").arg(i));
        label->setWordWrap(true);
        label->setToolTip(tipp);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        auto* reihe = new QHBoxLayout;
        reihe->setSpacing(8);
        reihe->addWidget(haken, 0, Qt::AlignTop);
        reihe->addWidget(label, 1);
        spalte->addLayout(reihe);
        // This is where the flags follow the boxes, so code that changes a tick goes through
        // setChecked(). A change made while m_setztHaken is false counts as made by hand,
        // including those from Ctrl+A, setzeHaken() and kehreUm().
        connect(haken, &QCheckBox::toggled, this, [this, i](bool an) {
            m_gemeindeAuswahl[i] = an;
            if (!m_setztHaken)
                m_hakenVonHand = true;
        });
        m_haken.append(haken);
        m_namen.append(label);
    }
    spalte->addWidget(trenner(mitte));

    spalte->addWidget(datumsZeile(m_ab, Symbol::Beginn, QStringLiteral("Export ab Datum:"),
                                  QStringLiteral("exportAb"), QStringLiteral("leer: ab dem ersten Dienst")));
    spalte->addWidget(datumsZeile(m_bis, Symbol::LetzteSeite, QStringLiteral("Export bis Datum:"),
                                  QStringLiteral("exportBis"),
                                  QStringLiteral("leer: bis zum letzten Dienst")));
    spalte->addWidget(zeitraumWahlen(mitte));
    const ExportZeitraum start = anfangsZeitraum(QDate::currentDate());
    m_ab->setWert(start.ab);
    m_bis->setWert(start.bis);
    // Connected only after the start values are in, so that opening the screen does not count as
    // choosing a period. Until a real change the shared period stays empty, and the next screen
    // works out last month anew.
    for (DatumZeitFeld* feld : {m_ab, m_bis})
        connect(feld, &DatumZeitFeld::wertGeaendert, this, &ExportSeite::zeitraumGeaendert);
    // Needs both the boxes and the filled date fields, so it cannot move further up.
    hakenNachZeitraum();

    if (!m_art.hinweis.isEmpty()) {
        auto* hinweis = new QLabel(m_art.hinweis, mitte);
        hinweis->setObjectName(QStringLiteral("hinweis"));
        hinweis->setWordWrap(true);
        spalte->addWidget(hinweis);
    }

    auto* button = new HervorgehobenerButton(QStringLiteral("Daten exportieren"), mitte);
    button->setObjectName(QStringLiteral("exportButton"));
    button->setToolTip(m_art.buttonTipp);
    // The note above is read with the button it leads to.
    button->setAccessibleDescription(m_art.hinweis);
    button->setMinimumHeight(36);
    button->setMinimumWidth(150);
    connect(button, &QPushButton::clicked, this, &ExportSeite::exportieren);
    spalte->addSpacing(6);
    spalte->addWidget(button, 0, Qt::AlignLeft);
    spalte->addStretch(1);

    // Called once the boxes, date fields and buttons are all in place below mitte.
    RadSperre::schuetzeAlleUnter(mitte);
    // With the month's employers ticked the export is one Enter away.
    setFocusProxy(m_haken.isEmpty() || m_gemeindeAuswahl.contains(true) ? static_cast<QWidget*>(button)
                                                                        : m_haken.first());
}

QWidget* ExportSeite::zeitraumWahlen(QWidget* parent)
{
    auto* zeile = new QWidget(parent);
    zeile->setObjectName(QStringLiteral("zeitraumWahlen"));
    auto* layout = new QHBoxLayout(zeile);
    // In line with the inputs, past the symbol column.
    layout->setContentsMargins(24 + 12, 0, 0, 0);
    layout->setSpacing(8);
    // The leading :: picks the table; without it the name would mean this method.
    for (const ZeitraumWahl& wahl : ::zeitraumWahlen) {
        auto* knopf = new QPushButton(QString::fromUtf8(wahl.text), zeile);
        knopf->setObjectName(QLatin1String(wahl.name));
        knopf->setToolTip(QString::fromUtf8(wahl.tipp));
        knopf->setAccessibleDescription(QString::fromUtf8(wahl.tipp));
        knopf->setMinimumHeight(30);
        // Measured after the text is set, as the size hint depends on it.
        knopf->setMinimumWidth(knopf->sizeHint().width() + 16);
        connect(knopf, &QPushButton::clicked, this, [this, w = wahl.wahl] { waehleZeitraum(w); });
        // From anywhere on the screen, the date fields included.
        auto* taste = new QShortcut(QKeySequence(Qt::ALT | wahl.taste), this);
        taste->setContext(Qt::WidgetWithChildrenShortcut);
        // The key clicks the button instead of calling waehleZeitraum() itself, so both ways share
        // one path and a disabled button would ignore the key too.
        connect(taste, &QShortcut::activated, knopf, &QPushButton::click);
        layout->addWidget(knopf);
    }
    layout->addStretch(1);
    return zeile;
}

ExportZeitraum ExportSeite::anfangsZeitraum(const QDate& heute)
{
    // The stored period holds dates, not the choice that led to them: February chosen in March is
    // still February if the program runs on into April. A stored period with both ends empty also
    // counts as chosen, and the screen then opens with empty fields.
    return gewaehlterZeitraum().value_or(ExportZeitraum::fuer(ExportZeitraum::Wahl::LetzterMonat, heute));
}

void ExportSeite::vergesseZeitraum()
{
    gewaehlterZeitraum().reset();
}

void ExportSeite::waehleZeitraum(ExportZeitraum::Wahl wahl)
{
    setzeZeitraum(ExportZeitraum::fuer(wahl, QDate::currentDate()));
}

void ExportSeite::setzeZeitraum(const ExportZeitraum& zeitraum)
{
    // The fields exist only when there are services to export; on the no-data body the call does
    // nothing.
    if (!m_ab || !m_bis)
        return;
    m_ab->setWert(zeitraum.ab);
    m_bis->setWert(zeitraum.bis);
    // Called directly, so the period is stored and the ticks follow whether or not setWert()
    // reports a change. Running it again with the same period gives the same result.
    zeitraumGeaendert();
}

void ExportSeite::zeitraumGeaendert()
{
    gewaehlterZeitraum() = zeitraum();
    // The flag is not cleared again, so one tick set by hand stops the following until the screen
    // is built anew.
    if (!m_hakenVonHand)
        hakenNachZeitraum();
}

void ExportSeite::hakenNachZeitraum()
{
    // The user number is dereferenced below, so it must be present.
    if (!gewaehlteBenutzerNr || m_haken.isEmpty())
        return;
    const ExportZeitraum z = zeitraum();
    // A missing and an invalid date both become nullopt, an open end. Zero remains a real time,
    // because the optional and not the number says whether there is an end.
    const auto ms = [](const std::optional<QDateTime>& t) {
        return t && t->isValid() ? std::optional<qint64>(t->toMSecsSinceEpoch()) : std::nullopt;
    };
    const QList<qint64> ids = m_daten.gemeindeIds();
    QList<qint64> mitDiensten;
    try {
        mitDiensten = AbrechnungsDaten(datenbank())
                          .gemeindenMitDiensten({*gewaehlteBenutzerNr, ids, ms(z.ab), ms(z.bis), {}});
    } catch (const Fehler&) {
        // The ticks stay as they are; the export itself reports what fails.
        return;
    }
    // setChecked() emits toggled before it returns, so the handler sees this flag. Without it the
    // first filling would count as ticks set by hand and the boxes would stop following the
    // period.
    m_setztHaken = true;
    // With ids 4, 7, 9 and services found for 7 only, the second box is ticked and the other two
    // are cleared.
    for (int i = 0; i < m_haken.size() && i < ids.size(); ++i)
        m_haken[i]->setChecked(mitDiensten.contains(ids.at(i)));
    m_setztHaken = false;
}

// Builds one date row and hands the new field back through feld, which is m_ab or m_bis. The row
// has no parent until the caller adds it to its layout.
QWidget* ExportSeite::datumsZeile(DatumZeitFeld*& feld, Symbol symbol, const QString& label,
                                  const QString& name, const QString& platzhalter)
{
    auto* zeile = new QWidget;
    zeile->setObjectName(name + QStringLiteral("Zeile"));
    auto* titel = new QLabel(label, zeile);
    titel->setObjectName(name + QStringLiteral("Label"));
    feld = new DatumZeitFeld(zeile);
    feld->setObjectName(name);
    feld->setPlatzhalter(platzhalter);
    feld->setFeldName(label);
    titel->setBuddy(feld);

    // As the form fields: the symbol in front of the input, the label above it.
    auto* layout = new QGridLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    // This gap and the 24 pixels of the symbol column make up the left margin in zeitraumWahlen();
    // change them together.
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(3);
    layout->addWidget(titel, 0, 1);
    layout->addWidget(feld, 1, 1);
    layout->setColumnStretch(1, 1);
    // Centred on the input line, not on the line and a message under it.
    feld->eingabe()->setFixedHeight(32);
    auto* halter = new QWidget(zeile);
    auto* mitte = new QVBoxLayout(halter);
    // (32 - 24) / 2 gives 4 pixels above the symbol, which centres 24 pixels in the 32 of the
    // input line.
    mitte->setContentsMargins(0, (32 - 24) / 2, 0, 0);
    mitte->addWidget(new SymbolBild(symbol, halter));
    mitte->addStretch(1);
    layout->addWidget(halter, 1, 0);
    return zeile;
}

std::optional<QDateTime> ExportSeite::exportAbDatum() const
{
    return m_ab ? m_ab->wert() : std::nullopt;
}

std::optional<QDateTime> ExportSeite::exportBisDatum() const
{
    return m_bis ? m_bis->wert() : std::nullopt;
}

void ExportSeite::setzeHaken(int zeile, bool haken)
{
    // A row outside the list is ignored. The flag in m_gemeindeAuswahl changes through the toggled
    // signal.
    if (zeile >= 0 && zeile < m_haken.size())
        m_haken[zeile]->setChecked(haken);
}

void ExportSeite::kehreUm(int zeile)
{
    if (zeile >= 0 && zeile < m_haken.size())
        m_haken[zeile]->setChecked(!m_haken[zeile]->isChecked());
}

void ExportSeite::alleAnhaken()
{
    for (QCheckBox* haken : std::as_const(m_haken))
        haken->setChecked(true);
}

bool ExportSeite::eventFilter(QObject* watched, QEvent* event)
{
    // The cast gives null for anything but a label, and m_namen holds no null, so other objects
    // yield -1 and go on to the base class.
    const int zeile = m_namen.indexOf(qobject_cast<QLabel*>(watched));
    if (zeile >= 0 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        kehreUm(zeile);
        m_haken[zeile]->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return Seite::eventFilter(watched, event);
}

bool ExportSeite::zeitraumLesbar()
{
    // Stops at the first unreadable field and puts the focus there; the second is looked at only
    // when the first is fine.
    for (DatumZeitFeld* feld : {m_ab, m_bis}) {
        if (feld && feld->eingabeUngueltig()) {
            feld->pruefen();
            feld->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void ExportSeite::exportieren()
{
    // Also ends the call on the no-data body, where no box exists to set a flag.
    if (!m_gemeindeAuswahl.contains(true)) {
        _showSnackBar(QStringLiteral("Es wurde kein Dienstgeber ausgewählt."));
        return;
    }
    if (!zeitraumLesbar())
        return;
    const std::optional<QDateTime> ab = exportAbDatum();
    const std::optional<QDateTime> bis = exportBisDatum();
    // Compared only when both ends are given. Equal times pass; an end one millisecond before the
    // start is refused.
    if (ab && bis && bis->toMSecsSinceEpoch() < ab->toMSecsSinceEpoch()) {
        _showSnackBar(QStringLiteral("Zeitraum ist ungültig !!"));
        return;
    }

    QList<qint64> gemeinden;
    const QList<qint64> ids = m_daten.gemeindeIds();
    // Picks the ids by row: ids 4, 7, 9 with flags true, false, true give 4 and 9.
    for (int i = 0; i < ids.size() && i < m_gemeindeAuswahl.size(); ++i)
        if (m_gemeindeAuswahl[i])
            gemeinden.append(ids[i]);
    AbrechnungsLauf lauf(datenbank(), m_art.abrechnungsArt, m_daten.berichtsBenutzerNr(), gemeinden, ab, bis);
    ExportErgebnis ergebnis;
    try {
        // Stays false when nothing was submitted before, and then no question is asked.
        bool nurOffene = false;
        if (const qint64 schon = lauf.schonAbgerechnet(); schon > 0) {
            const AbgerechneteWahl wahl = abgerechneteDialog(this, schon, lauf.artName());
            // Leaves before legeFest() and before any file is made.
            if (wahl == AbgerechneteWahl::Abbrechen)
                return;
            nurOffene = wahl == AbgerechneteWahl::NurOffene;
        }
        // The run and the report get the same nurOffene, so both agree on whether services already
        // submitted are left out.
        lauf.legeFest(nurOffene);
        ergebnis =
            m_art.exportieren({m_daten, m_gemeindeAuswahl, ab, bis, window(), nurOffene, dateiVorschlag()});
    } catch (const Fehler& fehler) {
        zeigeFehler(m_art.fehlgeschlagen, fehler);
        return;
    }
    // Without a path no file was written, so nothing may be marked as submitted.
    if (!ergebnis.pfad) {
        _showSnackBar(ergebnis.meldung);
        return;
    }
    // The file exists by now. What vermerke() returns is added to the message instead of replacing
    // it, so the user can still open the document.
    if (const QString fehlt = lauf.vermerke(*ergebnis.pfad); !fehlt.isEmpty())
        ergebnis.meldung += QLatin1Char(' ') + fehlt;
    _showSnackBar(ergebnis.meldung, MeldungsAktion{QStringLiteral("Öffnen"), oeffnen(*ergebnis.pfad),
                                                   QStringLiteral("Exportierte Datei öffnen")});
}

QString ExportSeite::dateiVorschlag() const
{
    QStringList angehakt;
    const QStringList namen = m_daten.gemeindeNamen();
    // Takes the full names, not the shortened ones the labels show.
    for (int i = 0; i < namen.size() && i < m_gemeindeAuswahl.size(); ++i)
        if (m_gemeindeAuswahl[i])
            angehakt.append(namen[i]);
    return DateiVorschlag::fuer(m_art.dateiWort, zeitraum(), angehakt, m_art.endung);
}

std::function<void()> ExportSeite::oeffnen(const QString& pfad)
{
    // The message can outlive the screen, hence the QPointer and the copied path. The file is
    // opened even when the screen is gone; only the failure message needs it.
    return [seite = QPointer<ExportSeite>(this), pfad] {
        if (!Plattform::urlLauncher().launch(QUrl::fromLocalFile(pfad)) && seite)
            seite->_showSnackBar(QStringLiteral("Die Datei ") + pfad +
                                 QStringLiteral(" ließ sich nicht öffnen."));
    };
}
