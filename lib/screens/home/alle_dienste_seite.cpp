#include "screens/home/alle_dienste_seite.h"

#include "bausteine/datum_zeit_feld.h"
#include "bausteine/dienst_serie.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/id_auswahl.h"
#include "bausteine/seiten_menue.h"
#include "bausteine/zahl_text.h"
#include "daten/dienste_daten.h"
#include "daten/entgelt_daten.h"
#include "dialoge/serien_dialog.h"
#include "dialoge/zwilling_dialog.h"
#include "fehler/fehler.h"
#include "screens/dienste/serien_ruecknahme.h"
#include "screens/home/entgelt_einrichtung.h"
#include "screens/home/home_kuerzel.h"
#include "screens/home/home_titelleiste.h"
#include "screens/home/home_vorbau.h"
#include "shell/navigator.h"
#include "shell/route_namen.h"
#include "vars_und_consts.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int formularBreite = 680;

} // namespace

AlleDiensteSeite::AlleDiensteSeite(QWidget* parent)
    : Seite(parent)
    , m_vorabZaehlung(HomeVorarbeit::zaehlung(datenbank()))
    , m_titelleiste(new HomeTitelleiste(this))
    , m_formular(HomeVorbau::formular())
    , m_startMenue(nullptr)
    , m_endMenue(nullptr)
{
    setObjectName(QStringLiteral("alleDiensteSeite"));
    setTitel(QStringLiteral("Tavik - Dienste"));

    // The form keeps a readable width on a wide window and scrolls on a low one.
    auto* mitte = new QWidget;
    auto* mitteLayout = new QHBoxLayout(mitte);
    mitteLayout->setContentsMargins(0, 0, 0, 0);
    mitteLayout->addStretch(1);
    m_formular->setMaximumWidth(formularBreite);
    mitteLayout->addWidget(m_formular, 100);
    mitteLayout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    m_scroll = scroll;
    scroll->setObjectName(QStringLiteral("homeScroll"));
    // Not a Tab stop of its own: it has no name and nothing to say.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(mitte);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titelleiste);
    layout->addWidget(scroll, 1);

    connect(m_titelleiste, &HomeTitelleiste::startMenueGewuenscht, this, [this] { startMenue()->oeffnen(); });
    connect(m_titelleiste, &HomeTitelleiste::endMenueGewuenscht, this, [this] { endMenue()->oeffnen(); });

    DiensteinsatzFormular* f = m_formular;
    connect(f->benutzer(), &IdAuswahl::idGewaehlt, this, [this](const std::optional<qint64>& id) {
        gewaehlteBenutzerNr = id;
        aktualisiereAnsicht();
        _updateDiensteList();
    });
    connect(f->gemeinde(), &IdAuswahl::idGewaehlt, this, [this](const std::optional<qint64>& id) {
        m_gewaehlteGemeindeNr = id;
        for (const DropDownGemeinde& g : m_auswahlen.gemeinden())
            if (id && g.gemeindeId == *id)
                vorbelegen(g);
        aktualisiereAnsicht();
    });
    connect(f->entgelt(), &IdAuswahl::idGewaehlt, this, [this](const std::optional<qint64>& id) {
        m_gewaehlteEntgeltNr = id;
        aktualisiereAnsicht();
    });

    connect(f->benutzerHinzufuegen(), &QPushButton::clicked, this, &AlleDiensteSeite::benutzerHinzufuegen);
    connect(f->gemeindeHinzufuegen(), &QPushButton::clicked, this, &AlleDiensteSeite::gemeindeHinzufuegen);
    connect(f->entgeltEinrichtung(), &EntgeltEinrichtung::zufuegen, this,
            &AlleDiensteSeite::entgeltHinzufuegen);
    connect(f->entgeltEinrichtung(), &EntgeltEinrichtung::importieren, this,
            &AlleDiensteSeite::entgelteImportieren);
    connect(f->zuruecksetzen(), &QPushButton::clicked, this, &AlleDiensteSeite::resetAll);
    connect(f->speichern(), &QPushButton::clicked, this, &AlleDiensteSeite::speichern);
    connect(f->wiederholen(), &QPushButton::clicked, this, &AlleDiensteSeite::speichernUndWiederholen);
    connect(f->anzahlButton(), &QPushButton::clicked, this, [this] { oeffneRoute(Route::alleDiensteListe); });

    HomeKuerzel::einrichten(this, [this](const HomeKuerzel::Eintrag& kuerzel) {
        switch (kuerzel.aufgabe) {
        case HomeKuerzel::Aufgabe::Speichern:
            speichern();
            break;
        case HomeKuerzel::Aufgabe::SpeichernUndWiederholen:
            speichernUndWiederholen();
            break;
        case HomeKuerzel::Aufgabe::StartMenue:
            HomeMenues::umschalten(startMenue(), endMenue());
            break;
        case HomeKuerzel::Aufgabe::EndMenue:
            HomeMenues::umschalten(endMenue(), startMenue());
            break;
        case HomeKuerzel::Aufgabe::Dienste:
            oeffneRoute(Route::alleDiensteListe);
            break;
        case HomeKuerzel::Aufgabe::StartEintrag:
            waehleStartMenue(kuerzel.eintrag);
            break;
        case HomeKuerzel::Aufgabe::EndEintrag:
            waehleEndMenue(kuerzel.eintrag);
            break;
        }
    });

    // Whoever opens the program wants to record a service: the keyboard
    // starts in the form (aktualisiereAnsicht() says where), also whenever
    // the screen comes back on top.
    setFocusProxy(f->benutzer());

    zeigtDaten(Datenart::Benutzer | Datenart::Gemeinden | Datenart::Entgelte | Datenart::Dienste);
    // Enter in the date fields stores the service once both are given.
    for (DatumZeitFeld* feld : {f->beginn(), f->ende()})
        feld->eingabe()->installEventFilter(this);
    _initDatabase();
    // Only good for the first count: any later one must see what changed since.
    if (m_vorabZaehlung.valid())
        m_vorabZaehlung.wait();
    m_vorabZaehlung = {};
    // A fresh home screen in place of the one a service was handed back to.
    if (uebernommenerDienst)
        uebernimm(*std::exchange(uebernommenerDienst, std::nullopt));
}

SeitenMenue* AlleDiensteSeite::startMenue()
{
    if (!m_startMenue) {
        m_startMenue = HomeMenues::baueStartMenue(this);
        m_startMenue->setAusgewaehlt(m_startMenueIndex);
        connect(m_startMenue, &SeitenMenue::gewaehlt, this, &AlleDiensteSeite::waehleStartMenue);
    }
    return m_startMenue;
}

SeitenMenue* AlleDiensteSeite::endMenue()
{
    if (!m_endMenue) {
        m_endMenue = HomeMenues::baueEndMenue(this);
        m_endMenue->setAusgewaehlt(m_endMenueIndex);
        connect(m_endMenue, &SeitenMenue::gewaehlt, this, &AlleDiensteSeite::waehleEndMenue);
    }
    return m_endMenue;
}

void AlleDiensteSeite::ladeVeraltete(Datenarten veraltet)
{
    if (veraltet.testFlag(Datenart::Entgelte)) {
        // The first pay rate of a new installation: a fresh home screen
        // loads everything anew, as after the set-up row's "Zufügen".
        if (m_auswahlen.entgelte().isEmpty())
            navigator()->ersetzeBasis(Route::home);
        else
            _initDatabase();
        return;
    }
    if (veraltet.testFlag(Datenart::Benutzer))
        _updateBenutzerList(); // the count of the user selected then with it
    else if (veraltet.testFlag(Datenart::Dienste))
        _updateDiensteList();
    if (veraltet.testFlag(Datenart::Gemeinden))
        _updateGemeindeList();
}

void AlleDiensteSeite::wiederGezeigt()
{
    Seite::wiederGezeigt();
    if (uebernommenerDienst)
        uebernimm(*std::exchange(uebernommenerDienst, std::nullopt));
}

void AlleDiensteSeite::uebernimm(const Dienst& dienst)
{
    if (!m_auswahlen.vollstaendig())
        return;
    m_gewaehlteGemeindeNr = dienst.gemeindeNr;
    m_gewaehlteEntgeltNr = dienst.entgeltNr;
    m_formular->km()->setText(dienst.km);
    m_formular->bemerkung()->setText(dienst.bemerkung);
    // Taken over as a prefill: another employer chosen next brings its own.
    m_kmVorbelegt = dienst.km;
    m_bemerkungVorbelegt = dienst.bemerkung;
    const auto ortszeit = [](qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(); };
    m_formular->beginn()->setWert(ortszeit(dienst.datumVon));
    m_formular->ende()->setWert(ortszeit(dienst.datumBis));
    m_formular->eingabe().meldungenLoeschen();
    aktualisiereAnsicht();
    if (!bereit())
        return; // the drop-downs say what is missing now
    m_formular->beginn()->eingabe()->setFocus(Qt::OtherFocusReason);
    m_formular->beginn()->eingabe()->selectAll();
    _showSnackBar(QStringLiteral("Übernommen, eine Woche später. Enter oder Strg+S speichert."));
}

bool AlleDiensteSeite::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        passeFormAn();
    if (event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        const bool enter = (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
                           (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        DatumZeitFeld* ende = m_formular->ende();
        if (enter && watched == m_formular->beginn()->eingabe() && !ende->wert() &&
            ende->eingabe()->text().isEmpty()) {
            // Without an end yet Enter goes on to it.
            ende->eingabe()->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (enter && (watched == m_formular->beginn()->eingabe() || watched == ende->eingabe())) {
            speichern();
            return true;
        }
    }
    return Seite::eventFilter(watched, event);
}

void AlleDiensteSeite::_initDatabase()
{
    // The reset works on the lists as they were, the loads then set the
    // selections and the employer's prefill from what the database holds now.
    resetAll();
    _updateBenutzerList();
    _updateGemeindeList();
    _updateEntgelteList();
}

void AlleDiensteSeite::_updateBenutzerList()
{
    try {
        m_auswahlen.ladeBenutzer(datenbank());
    } catch (const Fehler& fehler) {
        zeigeFehler(QStringLiteral("Die Benutzer konnten nicht geladen werden."), fehler);
        return;
    }
    m_formular->setBenutzer(m_auswahlen.benutzer());
    gewaehlteBenutzerNr = m_auswahlen.vorauswahlBenutzer();
    aktualisiereAnsicht();
    _updateDiensteList();
}

void AlleDiensteSeite::_updateGemeindeList()
{
    try {
        m_auswahlen.ladeGemeinden(datenbank());
    } catch (const Fehler& fehler) {
        zeigeFehler(QStringLiteral("Die Dienstgeber konnten nicht geladen werden."), fehler);
        return;
    }
    m_formular->setGemeinden(m_auswahlen.gemeinden());
    m_gewaehlteGemeindeNr = m_auswahlen.vorauswahlGemeinde();
    // Without any employer the fields keep what they hold.
    if (const std::optional<DropDownGemeinde> vorbelegung = m_auswahlen.vorbelegung()) {
        m_formular->km()->setText(vorbelegung->km);
        m_formular->bemerkung()->setText(vorbelegung->bemerkung);
        m_kmVorbelegt = vorbelegung->km;
        m_bemerkungVorbelegt = vorbelegung->bemerkung;
    }
    aktualisiereAnsicht();
    m_kmVorgabe = m_formular->km()->text();
}

void AlleDiensteSeite::_updateEntgelteList()
{
    try {
        m_auswahlen.ladeEntgelte(datenbank());
    } catch (const Fehler& fehler) {
        zeigeFehler(QStringLiteral("Die Vergütungstabelle konnte nicht geladen werden."), fehler);
        return;
    }
    m_formular->setEntgelte(m_auswahlen.entgelte());
    m_gewaehlteEntgeltNr = m_auswahlen.vorauswahlEntgelt();
    aktualisiereAnsicht();
}

void AlleDiensteSeite::_updateDiensteList()
{
    try {
        const std::optional<qint64> vorab = vorabAnzahl();
        m_anzahlDienste = vorab ? *vorab : DiensteDaten(datenbank()).anzahl(gewaehlteBenutzerNr);
    } catch (const Fehler& fehler) {
        zeigeFehler(QStringLiteral("Die Zahl der Diensteinsätze konnte nicht gelesen werden."), fehler);
    }
    aktualisiereAnsicht();
}

std::optional<qint64> AlleDiensteSeite::vorabAnzahl()
{
    if (!m_vorabZaehlung.valid())
        return std::nullopt;
    try {
        const HomeVorarbeit::Zaehlung z = m_vorabZaehlung.get();
        if (z.benutzerNr == gewaehlteBenutzerNr)
            return z.anzahl;
    } catch (const Fehler&) {
        // Counted again by the caller, which reports its own failure.
    }
    return std::nullopt;
}

void AlleDiensteSeite::resetAll()
{
    if (!m_auswahlen.vollstaendig())
        return;
    gewaehlteBenutzerNr = m_auswahlen.vorauswahlBenutzer();
    m_gewaehlteGemeindeNr = m_auswahlen.vorauswahlGemeinde();
    m_gewaehlteEntgeltNr = m_auswahlen.vorauswahlEntgelt();
    m_formular->beginn()->setWert(std::nullopt);
    m_formular->ende()->setWert(std::nullopt);
    m_formular->eingabe().meldungenLoeschen();
    m_formular->km()->setText(m_kmVorgabe);
    m_formular->bemerkung()->setText(QString());
    m_kmVorbelegt = m_kmVorgabe;
    m_bemerkungVorbelegt.clear();
    aktualisiereAnsicht();
    _updateDiensteList();
}

bool AlleDiensteSeite::bereit() const
{
    return gewaehlteBenutzerNr && m_gewaehlteGemeindeNr && m_gewaehlteEntgeltNr;
}

std::optional<Dienst> AlleDiensteSeite::pruefeEingabe()
{
    aktualisiereAnsicht();
    if (!bereit())
        return std::nullopt; // the drop-downs say what is missing
    if (DatumZeitFeld* falsch = m_formular->eingabe().pruefen()) {
        falsch->eingabe()->setFocus();
        return std::nullopt;
    }
    return m_formular->eingabe().werte(*m_gewaehlteGemeindeNr, *m_gewaehlteEntgeltNr);
}

bool AlleDiensteSeite::speichern()
{
    const std::optional<Dienst> neu = pruefeEingabe();
    if (!neu)
        return false;
    QPointer<AlleDiensteSeite> selbst(this);
    try {
        // The same service twice, by a second Ctrl+S or a remark typed into
        // the wrong field, is asked about instead of being stored silently.
        if (DiensteDaten(datenbank()).istErfasst(*gewaehlteBenutzerNr, *neu) &&
            !trotzdemSpeichernDialog(this))
            return false;
        if (!selbst)
            return false;
        _addRecord();
    } catch (const Fehler& fehler) {
        zeigeFehler(
            QStringLiteral("Der Diensteinsatz wurde nicht gespeichert. Die Eingaben bleiben erhalten."),
            fehler);
        return false;
    }
    // Ctrl+Z in the list now stands for nothing older than this service.
    letzteSerie.reset();
    _showSnackBar(QStringLiteral("Diensteinsatz wurde gespeichert"));
    nachDemSpeichern();
    return true;
}

bool AlleDiensteSeite::speichernUndWiederholen()
{
    const std::optional<Dienst> erster = pruefeEingabe();
    if (!erster)
        return false;
    QPointer<AlleDiensteSeite> selbst(this);
    const std::optional<SerienDialog::Wahl> wahl = SerienDialog::frage(this, *erster);
    if (!selbst || !wahl)
        return false;
    const qint64 benutzerNr = *gewaehlteBenutzerNr;
    DiensteDaten::SerienErgebnis ergebnis;
    try {
        ergebnis = DiensteDaten(datenbank())
                       .fuegeSerieHinzu(benutzerNr,
                                        DienstSerie::termine(*erster, wahl->letzter, wahl->abstandWochen));
    } catch (const Fehler& fehler) {
        zeigeFehler(
            QStringLiteral("Die Serie wurde nicht gespeichert, kein Diensteinsatz davon. Die Eingaben "
                           "bleiben erhalten."),
            fehler);
        return false;
    }
    const QString meldung = DienstSerie::gespeichertMeldung(int(ergebnis.ids.size()), ergebnis.schonErfasst);
    if (ergebnis.ids.isEmpty()) {
        _showSnackBar(meldung);
    } else {
        letzteSerie = GespeicherteSerie{benutzerNr, ergebnis.ids};
        _showSnackBar(meldung, MeldungsAktion{QStringLiteral("Rückgängig"),
                                              [selbst] {
                                                  if (selbst)
                                                      selbst->serieZuruecknehmen();
                                              },
                                              QStringLiteral("Rückgängig: die Serie wieder entfernen")});
    }
    nachDemSpeichern();
    return !ergebnis.ids.isEmpty();
}

void AlleDiensteSeite::serieZuruecknehmen()
{
    const std::optional<QString> meldung = nimmSerieZurueck(*this);
    if (!meldung)
        return;
    _showSnackBar(*meldung);
    _updateDiensteList();
}

void AlleDiensteSeite::nachDemSpeichern()
{
    _updateDiensteList();
    // What was stored came with its km and remark; choosing another employer
    // next brings that one's, as after a fresh prefill.
    m_kmVorbelegt = m_formular->km()->text();
    m_bemerkungVorbelegt = m_formular->bemerkung()->text();
    // The next service is typed over this one's start.
    m_formular->beginn()->eingabe()->setFocus(Qt::OtherFocusReason);
    m_formular->beginn()->eingabe()->selectAll();
}

void AlleDiensteSeite::vorbelegen(const DropDownGemeinde& gemeinde)
{
    // The km and the remark of the chosen employer replace those of the one
    // before, unless the user has typed into the field since: a distance
    // that stays behind from another employer would be stored without a word.
    if (m_formular->km()->text() == m_kmVorbelegt) {
        m_formular->km()->setText(gemeinde.km);
        m_kmVorbelegt = gemeinde.km;
    }
    if (m_formular->bemerkung()->text() == m_bemerkungVorbelegt) {
        m_formular->bemerkung()->setText(gemeinde.bemerkung);
        m_bemerkungVorbelegt = gemeinde.bemerkung;
    }
}

void AlleDiensteSeite::_addRecord()
{
    DiensteDaten(datenbank())
        .fuegeHinzu(*gewaehlteBenutzerNr,
                    m_formular->eingabe().werte(*m_gewaehlteGemeindeNr, *m_gewaehlteEntgeltNr));
}

void AlleDiensteSeite::passeFormAn()
{
    // Measured in the full layout, in the form's present state (the set-up
    // rows of a new installation make it higher); a layout just changed
    // keeps its old size until it is laid out, so it is measured anew.
    m_formular->setKompakt(false);
    m_formular->layout()->invalidate();
    const int normal = m_formular->sizeHint().height();
    // A message takes room only for a while: the form keeps its layout.
    const int hoehe = m_scroll->viewport()->height() + (navigator() ? navigator()->meldungsHoehe() : 0);
    m_formular->setKompakt(hoehe < normal);
}

void AlleDiensteSeite::aktualisiereAnsicht()
{
    m_formular->zeige({gewaehlteBenutzerNr, m_gewaehlteGemeindeNr, m_gewaehlteEntgeltNr, m_anzahlDienste});
    passeFormAn();
    // With user, employer and pay rate chosen the keyboard starts where the
    // next service is typed; while something is missing, in the user drop-down.
    setFocusProxy(bereit() ? static_cast<QWidget*>(m_formular->beginn()->eingabe())
                           : static_cast<QWidget*>(m_formular->benutzer()));
}

QString AlleDiensteSeite::anzahlText(qint64 anzahl)
{
    return DiensteinsatzFormular::anzahlText(anzahl);
}

void AlleDiensteSeite::waehleStartMenue(int index)
{
    m_startMenueIndex = index;
    startMenue()->setAusgewaehlt(index);
    folge(startMenue(), HomeMenues::startZiel(index));
}

void AlleDiensteSeite::waehleEndMenue(int index)
{
    m_endMenueIndex = index;
    endMenue()->setAusgewaehlt(index);
    folge(endMenue(), HomeMenues::endZiel(index));
}

void AlleDiensteSeite::folge(SeitenMenue* menue, const std::optional<HomeMenues::Ziel>& ziel)
{
    if (!ziel)
        return;
    if (ziel->schliesst)
        menue->schliessen();
    if (ziel->brauchtBenutzer && !gewaehlteBenutzerNr) {
        _showSnackBar(QStringLiteral("Es sind keine Daten für den Export verfügbar!"));
        return;
    }
    oeffneRoute(ziel->route);
}

void AlleDiensteSeite::benutzerHinzufuegen()
{
    bearbeiteBenutzerNr = -1;
    bearbeitePruefung = abcdItems.first();
    oeffneRoute(Route::benutzerHinzufuegen);
}

void AlleDiensteSeite::gemeindeHinzufuegen()
{
    bearbeiteGemeindeNr = -1;
    oeffneRoute(Route::gemeindeHinzufuegen);
}

void AlleDiensteSeite::entgeltHinzufuegen()
{
    bearbeiteEntgeltNr = -1;
    oeffneRoute(Route::entgeltHinzufuegen);
}

void AlleDiensteSeite::entgelteImportieren()
{
    try {
        EntgeltDaten(datenbank()).addEntgelltList();
    } catch (const Fehler& fehler) {
        // The catalogue goes in as a whole or not at all.
        zeigeFehler(QStringLiteral("Der Import der Vergütungstabelle ist fehlgeschlagen. Es wurde keine "
                                   "Pauschalvergütung übernommen."),
                    fehler);
        return;
    }
    _initDatabase();
    m_formular->entgelt()->setFocus();
}
