/*
 * Builds the home screen on which a service is recorded, and keeps its form in step with the
 * database. Loading fills the user, employer and pay rate lists, picks a selection for each and
 * ends in aktualisiereAnsicht(), which draws the whole form from those selections. Drop-downs,
 * buttons, shortcuts and returns from other screens change the state first and then go through the
 * same redraw. Saving needs all three selections and two valid times. A Fehler from the database
 * is caught where the action started and shown there, so what was loaded or typed before stays in
 * place.
 */
#include "alle_dienste_seite.h"

#include "bausteine/datum_zeit_feld.h"
#include "bausteine/entgeltgruppe_stil.h"
#include "bausteine/feld_rahmen.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/id_auswahl.h"
#include "bausteine/seiten_menue.h"
#include "daten/dienste_daten.h"
#include "daten/drop_down_daten.h"
#include "daten/entgelt_daten.h"
#include "fehler/fehler.h"
#include "screens/home/diensteinsatz_formular.h"
#include "screens/home/entgelt_einrichtung.h"
#include "screens/home/home_menues.h"
#include "screens/home/home_titelleiste.h"
#include "screens/home/home_vorarbeit.h"
#include "shell/navigator.h"
#include "shell/route_namen.h"
#include "shell/routen_register.h"
#include "vars_und_consts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// fromRgb() ignores the alpha byte and makes the colour opaque, so six hex digits are enough here.
// fromRgba() would read the same numbers as fully transparent.
const QColor defaultBenutzerFarbe = QColor::fromRgb(0x4CAF50);
const QColor defaultGemeindeFarbe = QColor::fromRgb(0x2196F3);
constexpr int formularBreite = 680;

} // namespace

// The count of services is requested in the initialiser list, so it can run while the widgets are
// being built; vorabAnzahl() collects it. The form is created without a parent and gets one when
// it is added to the layout below. Both menus start as null because startMenue() and endMenue()
// build them on first use.
AlleDiensteSeite::AlleDiensteSeite(QWidget* parent)
    : Seite(parent)
    , m_vorabZaehlung(HomeVorarbeit::zaehlung(datenbank()))
    , m_titelleiste(new HomeTitelleiste(this))
    , m_formular(new DiensteinsatzFormular)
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
    // The stretch factors 1, 100 and 1 give the form nearly all the width until it reaches its
    // maximum; the rest then goes to both sides. In a window 1000 wide the form stays at 680 and
    // roughly 160 remain left and right.
    m_formular->setMaximumWidth(formularBreite);
    mitteLayout->addWidget(m_formular, 100);
    mitteLayout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("homeScroll"));
    scroll->setWidget(mitte);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titelleiste);
    layout->addWidget(scroll, 1);

    // The lambdas fetch the menu only when the signal arrives. Connecting to the menu objects
    // directly would mean building both of them now.
    connect(m_titelleiste, &HomeTitelleiste::startMenueGewuenscht, this, [this] { startMenue()->oeffnen(); });
    connect(m_titelleiste, &HomeTitelleiste::endMenueGewuenscht, this, [this] { endMenue()->oeffnen(); });

    DiensteinsatzFormular* f = m_formular;
    // The count on the button belongs to the selected user, so this choice needs a new count as
    // well as a redraw. The other two drop-downs do not affect it.
    connect(f->benutzer(), &IdAuswahl::idGewaehlt, this, [this](const std::optional<qint64>& id) {
        gewaehlteBenutzerNr = id;
        aktualisiereAnsicht();
        _updateDiensteList();
    });
    // Only the id changes here. The km and remark fields keep their text, because the employer's
    // prefill is written by _updateGemeindeList() alone.
    connect(f->gemeinde(), &IdAuswahl::idGewaehlt, this, [this](const std::optional<qint64>& id) {
        m_gewaehlteGemeindeNr = id;
        aktualisiereAnsicht();
    });
    connect(f->entgelt(), &IdAuswahl::idGewaehlt, this, [this](const std::optional<qint64>& id) {
        m_gewaehlteEntgeltNr = id;
        aktualisiereAnsicht();
    });

    f->beginn()->setPruefung([](const std::optional<QDateTime>& wert) {
        return wert ? QString() : QStringLiteral("Dienstbeginn festlegen!");
    });
    // A service cannot end before it begins: stored, it would count with a
    // negative duration in the reports.
    f->ende()->setPruefung([f](const std::optional<QDateTime>& wert) {
        if (!wert)
            return QStringLiteral("Irgendwann muss auch einmal Schluss sein😎");
        // A missing start is not reported here, since the start field has its own check for that.
        // An end equal to the start passes: 10:00 to 10:00 is accepted, 10:00 to 09:59 is not.
        const std::optional<QDateTime> beginn = f->beginn()->wert();
        if (beginn && *wert < *beginn)
            return QStringLiteral("Das Dienstende liegt vor dem Dienstbeginn.");
        return QString();
    });

    connect(f->benutzerHinzufuegen(), &QPushButton::clicked, this, &AlleDiensteSeite::benutzerHinzufuegen);
    connect(f->gemeindeHinzufuegen(), &QPushButton::clicked, this, &AlleDiensteSeite::gemeindeHinzufuegen);
    connect(f->entgeltEinrichtung(), &EntgeltEinrichtung::zufuegen, this,
            &AlleDiensteSeite::entgeltHinzufuegen);
    connect(f->entgeltEinrichtung(), &EntgeltEinrichtung::importieren, this,
            &AlleDiensteSeite::entgelteImportieren);
    connect(f->zuruecksetzen(), &QPushButton::clicked, this, &AlleDiensteSeite::resetAll);
    connect(f->speichern(), &QPushButton::clicked, this, &AlleDiensteSeite::speichern);
    connect(f->anzahlButton(), &QPushButton::clicked, this, [this] { oeffne(Route::alleDiensteListe); });

    // Makes the handler for a menu key: an open menu is closed, a closed one is opened after the
    // other menu has been shut, so these keys never leave both open. Asking for the other menu
    // builds it if it did not exist yet.
    const auto umschalten = [this](bool start) {
        return [this, start] {
            SeitenMenue* menue = start ? startMenue() : endMenue();
            if (menue->istOffen()) {
                menue->schliessen();
                return;
            }
            (start ? endMenue() : startMenue())->schliessen();
            menue->oeffnen();
        };
    };
    // The shortcuts for menu entries call the same functions as a click on the entry. The entry is
    // therefore marked as selected and the checks before an export apply to both ways.
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { speichern(); });
    kuerzel(QKeySequence(Qt::Key_F10), umschalten(true));
    kuerzel(QKeySequence(Qt::ALT | Qt::Key_M), umschalten(true));
    kuerzel(QKeySequence(Qt::ALT | Qt::Key_E), umschalten(false));
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_L), [this] { oeffne(Route::alleDiensteListe); });
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_E), [this] { waehleEndMenue(HomeMenues::ExcelExport); });
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { waehleEndMenue(HomeMenues::PdfExport); });
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_1), [this] { waehleStartMenue(HomeMenues::PersoenlicheDaten); });
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_2), [this] { waehleStartMenue(HomeMenues::Dienststellen); });
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_3), [this] { waehleStartMenue(HomeMenues::Verguetungstabelle); });
    kuerzel(QKeySequence(Qt::Key_F1), [this] { waehleStartMenue(HomeMenues::Info); });
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_B), [this] { waehleStartMenue(HomeMenues::Datensicherungen); });
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_J), [this] { waehleStartMenue(HomeMenues::Jahresuebersicht); });

    // Whoever opens the program wants to record a service: the keyboard starts
    // in the user drop-down, also whenever the screen comes back on top.
    setFocusProxy(f->benutzer());

    ruecksprungTabelle();
    // This first load is also the one that can use the early count: resetAll() returns at once
    // because the lists are still empty, and _updateBenutzerList() then selects the user and asks
    // for the count.
    _initDatabase();
    // Only good for the first count: any later one must see what changed since.
    if (m_vorabZaehlung.valid())
        m_vorabZaehlung.wait();
    // If loading the users failed, nobody has collected the count, hence the wait before it is
    // dropped. From here on vorabAnzahl() returns nothing and each count is read from the
    // database.
    m_vorabZaehlung = {};
}

SeitenMenue* AlleDiensteSeite::startMenue()
{
    if (!m_startMenue) {
        m_startMenue = HomeMenues::baueStartMenue(this);
        // The stored index is applied before the signal is connected, so marking the entry while
        // the menu is being built cannot reach waehleStartMenue() and open a screen.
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

void AlleDiensteSeite::kuerzel(const QKeySequence& taste, std::function<void()> aktion)
{
    auto* shortcut = new QShortcut(taste, this);
    // The key works only while the focus is on this page or one of its children, so another screen
    // can use the same key for itself.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, std::move(aktion));
}

// Registers what is reloaded after each screen that can be opened from here. A screen that can
// change only one list reloads that list, which leaves typed times alone; the full reload runs
// resetAll() and may clear them.
void AlleDiensteSeite::ruecksprungTabelle()
{
    const auto alles = [this] { _initDatabase(); };
    beiRueckkehrVon(Route::benutzer, [this] { _updateBenutzerList(); });
    beiRueckkehrVon(Route::gemeinde, [this] { _updateGemeindeList(); });
    beiRueckkehrVon(Route::entgelttabelle, alles);
    beiRueckkehrVon(Route::benutzerHinzufuegen, alles);
    beiRueckkehrVon(Route::gemeindeHinzufuegen, alles);
    // A fresh home screen loads everything, the new pay rate included, anew.
    beiRueckkehrVon(Route::entgeltHinzufuegen, [this] { navigator()->ersetzeBasis(Route::home); });
    // The list may have deleted services: the count on the button must follow.
    beiRueckkehrVon(Route::alleDiensteListe, [this] { _updateDiensteList(); });
    beiRueckkehrVon(Route::excelExport, [this] { aktualisiereAnsicht(); });
    beiRueckkehrVon(Route::pdfExport, [this] { aktualisiereAnsicht(); });
    beiRueckkehrVon(Route::ueberMich, [] {});
    // A restore puts a fresh home screen in place; leaving without one changes nothing.
    beiRueckkehrVon(Route::datensicherungen, [] {});
    // The overview leads to the user form, for the hourly rate.
    beiRueckkehrVon(Route::jahresuebersicht, [this] { _updateBenutzerList(); });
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
        // If the load throws, the assignment does not happen: the old list, selection and count
        // stay as they were, and the screen remains usable after the message.
        m_benutzerItems = DropDownDaten(datenbank()).benutzer();
    } catch (const Fehler& fehler) {
        zeigeFehler(QStringLiteral("Die Benutzer konnten nicht geladen werden."), fehler);
        return;
    }
    // The default must be cleared first, or a user who is no longer the default would stay the
    // target of resetAll(). If several rows are marked, the last one wins.
    m_defaultBenutzerNr.reset();
    QList<IdAuswahl::Eintrag> eintraege;
    for (const DropDownBenutzer& b : std::as_const(m_benutzerItems)) {
        if (b.istDefault())
            m_defaultBenutzerNr = b.benutzerId;
        eintraege.append({b.benutzerId, b.name,
                          b.istDefault() ? std::optional<QColor>(defaultBenutzerFarbe) : std::nullopt});
    }
    m_formular->benutzer()->setEintraege(eintraege);
    // The preselection comes from HomeVorarbeit, which also supplies the early count.
    // vorabAnzahl() compares the two user ids, so this has to be set before _updateDiensteList()
    // runs.
    gewaehlteBenutzerNr = HomeVorarbeit::vorgewaehlterBenutzer(m_benutzerItems);
    aktualisiereAnsicht();
    _updateDiensteList();
}

void AlleDiensteSeite::_updateGemeindeList()
{
    try {
        m_gemeindeItems = DropDownDaten(datenbank()).gemeinden();
    } catch (const Fehler& fehler) {
        zeigeFehler(QStringLiteral("Die Dienstgeber konnten nicht geladen werden."), fehler);
        return;
    }
    m_defaultGemeindeNr.reset();
    QList<IdAuswahl::Eintrag> eintraege;
    for (const DropDownGemeinde& g : std::as_const(m_gemeindeItems)) {
        if (g.istDefault()) {
            m_defaultGemeindeNr = g.gemeindeId;
            // The default employer's km and remark overwrite whatever the fields hold, on each
            // reload of this list.
            m_formular->km()->setText(g.km);
            m_formular->bemerkung()->setText(g.bemerkung);
        }
        eintraege.append({g.gemeindeId, g.name,
                          g.istDefault() ? std::optional<QColor>(defaultGemeindeFarbe) : std::nullopt});
    }
    m_formular->gemeinde()->setEintraege(eintraege);
    m_gewaehlteGemeindeNr = m_defaultGemeindeNr;
    // Without a default the first employer is taken together with its prefill. With an empty list
    // the selection stays unset and both fields keep their text.
    if (!m_gewaehlteGemeindeNr && !m_gemeindeItems.isEmpty()) {
        const DropDownGemeinde& erste = m_gemeindeItems.first();
        m_gewaehlteGemeindeNr = erste.gemeindeId;
        m_formular->km()->setText(erste.km);
        m_formular->bemerkung()->setText(erste.bemerkung);
    }
    aktualisiereAnsicht();
    // Read back from the field once the prefill is in, so that resetAll() restores exactly the
    // text the field showed after loading.
    m_kmVorgabe = m_formular->km()->text();
}

void AlleDiensteSeite::_updateEntgelteList()
{
    try {
        m_entgeltItems = DropDownDaten(datenbank()).entgelte();
    } catch (const Fehler& fehler) {
        zeigeFehler(QStringLiteral("Die Vergütungstabelle konnte nicht geladen werden."), fehler);
        return;
    }
    m_defaultEntgeltNr.reset();
    QList<IdAuswahl::Eintrag> eintraege;
    for (const DropDownEntgelte& e : std::as_const(m_entgeltItems)) {
        if (e.istDefault())
            m_defaultEntgeltNr = e.entgeltId;
        eintraege.append({e.entgeltId, e.gruppe + QStringLiteral(" | ") + e.artDesDienstes,
                          setEntgeltgruppeStyle(e.gruppe)});
    }
    m_formular->entgelt()->setEintraege(eintraege);
    m_gewaehlteEntgeltNr = m_defaultEntgeltNr;
    // The first entry stands in for a missing default. Only an empty list leaves the selection
    // unset, and aktualisiereAnsicht() then shows the panel for setting up pay rates.
    if (!m_gewaehlteEntgeltNr && !m_entgeltItems.isEmpty())
        m_gewaehlteEntgeltNr = m_entgeltItems.first().entgeltId;
    aktualisiereAnsicht();
}

void AlleDiensteSeite::_updateDiensteList()
{
    try {
        const std::optional<qint64> vorab = vorabAnzahl();
        // Uses the early count if it fits and otherwise counts now. When counting fails, the last
        // known number stays on the button.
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
        // get() waits until the count is finished. The number is used only if it was made for the
        // user now selected; for a different one the caller counts again.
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
    // The fallbacks below call first(), which must not be used on an empty list. One empty list is
    // enough to skip the whole reset, typed times included.
    if (m_benutzerItems.isEmpty() || m_gemeindeItems.isEmpty() || m_entgeltItems.isEmpty())
        return;
    gewaehlteBenutzerNr = m_defaultBenutzerNr ? m_defaultBenutzerNr : m_benutzerItems.first().benutzerId;
    m_gewaehlteGemeindeNr = m_defaultGemeindeNr ? m_defaultGemeindeNr : m_gemeindeItems.first().gemeindeId;
    m_gewaehlteEntgeltNr = m_defaultEntgeltNr ? m_defaultEntgeltNr : m_entgeltItems.first().entgeltId;
    m_formular->beginn()->setWert(std::nullopt);
    m_formular->ende()->setWert(std::nullopt);
    // Error messages are removed after the values, so none that came up while the fields were
    // being emptied stays behind.
    m_formular->beginn()->setFehler(QString());
    m_formular->ende()->setFehler(QString());
    m_formular->km()->setText(m_kmVorgabe);
    m_formular->bemerkung()->setText(QString());
    aktualisiereAnsicht();
    _updateDiensteList();
}

bool AlleDiensteSeite::bereit() const
{
    // Tests whether the ids are set, not what they are, so an id of 0 would count as selected. The
    // times are not part of this; speichern() checks them.
    return gewaehlteBenutzerNr && m_gewaehlteGemeindeNr && m_gewaehlteEntgeltNr;
}

bool AlleDiensteSeite::speichern()
{
    aktualisiereAnsicht();
    if (!bereit())
        return false; // the drop-downs say what is missing
    // Both checks run before either result is looked at, so a missing start does not keep the end
    // from being checked. The focus then goes to the first field that failed.
    const QString beginn = m_formular->beginn()->pruefen();
    const QString ende = m_formular->ende()->pruefen();
    if (!beginn.isEmpty() || !ende.isEmpty()) {
        (beginn.isEmpty() ? m_formular->ende() : m_formular->beginn())->eingabe()->setFocus();
        return false;
    }
    try {
        _addRecord();
    } catch (const Fehler& fehler) {
        zeigeFehler(
            QStringLiteral("Der Diensteinsatz wurde nicht gespeichert. Die Eingaben bleiben erhalten."),
            fehler);
        return false;
    }
    // The form is not reset after a successful save. Only the count is renewed, so the entries
    // stay available for a similar service.
    _showSnackBar(QStringLiteral("Diensteinsatz wurde gespeichert"));
    _updateDiensteList();
    return true;
}

// May be called only after bereit() and both time checks have passed, because the ids and times
// are dereferenced without a test. A Fehler from the insert is left to speichern().
void AlleDiensteSeite::_addRecord()
{
    DienstWerte werte;
    werte.gemeindeNr = *m_gewaehlteGemeindeNr;
    werte.entgeltNr = *m_gewaehlteEntgeltNr;
    // Times are stored as milliseconds since the epoch, so a service from 10:00 to 11:30 has two
    // values that differ by 5400000.
    werte.datumVon = m_formular->beginn()->wert()->toMSecsSinceEpoch();
    werte.datumBis = m_formular->ende()->wert()->toMSecsSinceEpoch();
    werte.km = m_formular->km()->text();
    werte.bemerkung = m_formular->bemerkung()->text();
    DiensteDaten(datenbank()).fuegeHinzu(*gewaehlteBenutzerNr, werte);
}

// Redraws everything from the selections, lists and count without reading the database. It may run
// while only some lists are loaded, as happens during _initDatabase().
void AlleDiensteSeite::aktualisiereAnsicht()
{
    DiensteinsatzFormular* f = m_formular;
    // An id that is not in the list leaves the drop-down without a choice, instead of showing the
    // entry selected before.
    const auto waehle = [](IdAuswahl* box, const std::optional<qint64>& id) {
        if (!id || !box->waehleId(*id))
            box->waehleKeine();
    };
    waehle(f->benutzer(), gewaehlteBenutzerNr);
    waehle(f->gemeinde(), m_gewaehlteGemeindeNr);
    waehle(f->entgelt(), m_gewaehlteEntgeltNr);

    f->benutzerRahmen()->setZaehler(QStringLiteral("∑ %1 Benutzer").arg(m_benutzerItems.size()));
    f->gemeindeRahmen()->setZaehler(QStringLiteral("∑ %1 Dienstgeber").arg(m_gemeindeItems.size()));
    f->entgeltRahmen()->setZaehler(QStringLiteral("∑ %1 Pauschalvergütung").arg(m_entgeltItems.size()));

    f->benutzerRahmen()->setMeldung(gewaehlteBenutzerNr         ? QString()
                                    : m_benutzerItems.isEmpty() ? QStringLiteral("Kein Benutzer angelegt")
                                                                : QStringLiteral("Benutzer auswählen"));
    f->gemeindeRahmen()->setMeldung(m_gewaehlteGemeindeNr ? QString()
                                    : m_gemeindeItems.isEmpty()
                                        ? QStringLiteral("Keine Kirchengemeinde angelegt")
                                        : QStringLiteral("Kirchengemeinde auswählen"));
    f->entgeltRahmen()->setMeldung(m_gewaehlteEntgeltNr       ? QString()
                                   : m_entgeltItems.isEmpty() ? QStringLiteral("Keine Vergütung definiert")
                                                              : QStringLiteral("Keine Vergütung ausgewählt"));

    // The button's parent is hidden, not just the button, so whatever shares that container
    // disappears with it. The offer to add also appears when entries exist but none is selected.
    f->benutzerHinzufuegen()->parentWidget()->setVisible(!gewaehlteBenutzerNr);
    f->gemeindeHinzufuegen()->parentWidget()->setVisible(!m_gewaehlteGemeindeNr);
    f->entgeltEinrichtung()->setVisible(!m_gewaehlteEntgeltNr);
    const bool ready = bereit();
    f->hinweis()->setVisible(!ready);
    // The casts give the list a single element type; from differing widget classes the loop could
    // not deduce one. These fields and the hint are never shown together.
    for (QWidget* feld : {static_cast<QWidget*>(f->beginnRahmen()), static_cast<QWidget*>(f->endeRahmen()),
                          static_cast<QWidget*>(f->km()), static_cast<QWidget*>(f->bemerkung())})
        feld->setVisible(ready);
    f->anzahlButton()->setText(anzahlText(m_anzahlDienste));
}

QString AlleDiensteSeite::anzahlText(qint64 anzahl)
{
    // Only exactly one service takes the singular; 0 gives "0 Diensteinsätze verwalten."
    return anzahl == 1 ? QStringLiteral("1 Diensteinsatz verwalten.")
                       : QStringLiteral("%1 Diensteinsätze verwalten.").arg(anzahl);
}

void AlleDiensteSeite::oeffne(const QString& route)
{
    // Screens that come with later work are opened only once the route table
    // knows them.
    if (!RoutenRegister::finde(route)) {
        _showSnackBar(QStringLiteral("Diese Seite ist noch nicht verfügbar."));
        return;
    }
    oeffneRoute(route);
}

void AlleDiensteSeite::waehleStartMenue(int index)
{
    // Stored before startMenue() is called, because a shortcut can arrive before the menu exists
    // and the menu takes its marked entry from this index when it is built.
    m_startMenueIndex = index;
    startMenue()->setAusgewaehlt(index);
    switch (index) {
    case HomeMenues::PersoenlicheDaten:
        startMenue()->schliessen();
        oeffne(Route::benutzer);
        break;
    case HomeMenues::Dienststellen:
        startMenue()->schliessen();
        oeffne(Route::gemeinde);
        break;
    case HomeMenues::Verguetungstabelle:
        startMenue()->schliessen();
        oeffne(Route::entgelttabelle);
        break;
    case HomeMenues::Info:
        // Opens over the menu, which is still open on the way back.
        oeffne(Route::ueberMich);
        break;
    case HomeMenues::Datensicherungen:
        startMenue()->schliessen();
        oeffne(Route::datensicherungen);
        break;
    case HomeMenues::Jahresuebersicht:
        startMenue()->schliessen();
        oeffne(Route::jahresuebersicht);
        break;
    default:
        break;
    }
}

void AlleDiensteSeite::waehleEndMenue(int index)
{
    m_endMenueIndex = index;
    endMenue()->setAusgewaehlt(index);
    if (index == HomeMenues::ExcelExport)
        exportieren(Route::excelExport);
    else if (index == HomeMenues::PdfExport)
        exportieren(Route::pdfExport);
}

void AlleDiensteSeite::exportieren(const QString& route)
{
    endMenue()->schliessen();
    // Only a missing user stops the export here. A user without any services still gets to the
    // export screen.
    if (!gewaehlteBenutzerNr) {
        _showSnackBar(QStringLiteral("Es sind keine Daten für den Export verfügbar!"));
        return;
    }
    oeffne(route);
}

void AlleDiensteSeite::benutzerHinzufuegen()
{
    // The values are set before the route is opened so that they are in place when the screen
    // comes up. first() requires abcdItems to hold at least one entry.
    bearbeiteBenutzerNr = -1;
    bearbeitePruefung = abcdItems.first();
    oeffne(Route::benutzerHinzufuegen);
}

void AlleDiensteSeite::gemeindeHinzufuegen()
{
    bearbeiteGemeindeNr = -1;
    oeffne(Route::gemeindeHinzufuegen);
}

void AlleDiensteSeite::entgeltHinzufuegen()
{
    bearbeiteEntgeltNr = -1;
    oeffne(Route::entgeltHinzufuegen);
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
    // The reset inside still sees the pay rates from before the import. If there were none it does
    // nothing, and the new entries are selected by the loads that follow.
    _initDatabase();
    // Once a pay rate is selected, the panel that offered the import is hidden, so the keyboard
    // focus is moved to the drop-down that now holds the imported entries.
    m_formular->entgelt()->setFocus();
}
