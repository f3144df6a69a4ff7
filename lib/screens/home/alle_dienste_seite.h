#pragma once

#include "app_global.h"
#include "screens/home/diensteinsatz_formular.h"
#include "screens/home/home_auswahlen.h"
#include "screens/home/home_menues.h"
#include "screens/home/home_vorarbeit.h"
#include "shell/seite.h"

#include <future>
#include <optional>

class HomeTitelleiste;
class QScrollArea;
class SeitenMenue;

// The home screen at the bottom of the stack: the entry form for a new
// service, the way to every other screen through its two side menus, and the
// set-up buttons a new installation needs first. The selected user is the
// shared gewaehlteBenutzerNr, which the service list and the exports read too.
// It holds what is chosen and runs the operations; the pieces under
// screens/home/ do the rest: the lists and what they preselect
// (HomeAuswahlen), the form (DiensteinsatzFormular), the menus (HomeMenues),
// the keys (HomeKuerzel) and the first count in the background
// (HomeVorarbeit). Shown again, it reloads what changed meanwhile.
class APP_EXPORT AlleDiensteSeite : public Seite {
    Q_OBJECT
public:
    explicit AlleDiensteSeite(QWidget* parent = nullptr);

    bool zeigtTitelleiste() const override { return false; }

    // Reloads the three lists and puts the form back to its defaults.
    void _initDatabase();
    void _updateBenutzerList();
    void _updateGemeindeList();
    void _updateEntgelteList();
    // Reads the number of services of the selected user again.
    void _updateDiensteList();
    // "Zurücksetzen": the defaults of the three lists, no dates, the
    // employer's kilometres and no remark. Does nothing while a list is empty.
    void resetAll();
    // "Speichern": checks the form and stores the service; false when a check
    // failed or the database refused it, and the form is then as it was.
    bool speichern();
    // "Speichern und wiederholen …": asks up to which day and how often, then
    // stores the service and its repeats at once, leaving out those stored
    // already; the message offers "Rückgängig". False when nothing was stored.
    bool speichernUndWiederholen();
    // Takes the series stored last back, as the message's "Rückgängig".
    void serieZuruecknehmen();
    // Fills the form with a service to be stored as a new one: its employer,
    // pay rate, times, km and remark; the keyboard in "Dienstbeginn" with
    // its text selected, so that Enter stores it and typing replaces it.
    void uebernimm(const Dienst& dienst);

    // All three of user, employer and pay rate are chosen.
    bool bereit() const;
    qint64 anzahlDienste() const { return m_anzahlDienste; }
    int startMenueIndex() const { return m_startMenueIndex; }
    int endMenueIndex() const { return m_endMenueIndex; }
    std::optional<qint64> gewaehlteGemeindeNr() const { return m_gewaehlteGemeindeNr; }
    std::optional<qint64> gewaehlteEntgeltNr() const { return m_gewaehlteEntgeltNr; }

    DiensteinsatzFormular* formular() const { return m_formular; }
    HomeTitelleiste* titelleiste() const { return m_titelleiste; }
    // The menus are built when first wanted: their pictures need not slow the start.
    SeitenMenue* startMenue();
    SeitenMenue* endMenue();

    // The entries of the two menus by their index, as a click runs them.
    void waehleStartMenue(int index);
    void waehleEndMenue(int index);

    // The text of the button to the service list for a number of services.
    static QString anzahlText(qint64 anzahl);

private:
    void _addRecord();
    // The service the form would store, once the checks have passed; the
    // keyboard goes to the first field that failed otherwise.
    std::optional<Dienst> pruefeEingabe();
    void nachDemSpeichern();
    // Compact form where the window is too low for the whole form.
    void passeFormAn();
    // Fills km and remark from the employer chosen, unless typed into.
    void vorbelegen(const DropDownGemeinde& gemeinde);
    void aktualisiereAnsicht();
    void folge(SeitenMenue* menue, const std::optional<HomeMenues::Ziel>& ziel);
    void ladeVeraltete(Datenarten veraltet) override;
    // Also takes the service another screen handed back (uebernommenerDienst).
    void wiederGezeigt() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void benutzerHinzufuegen();
    void gemeindeHinzufuegen();
    void entgeltHinzufuegen();
    void entgelteImportieren();
    std::optional<qint64> vorabAnzahl();

    // The first count runs in another thread while the widgets are built.
    std::future<HomeVorarbeit::Zaehlung> m_vorabZaehlung;
    HomeTitelleiste* m_titelleiste;
    DiensteinsatzFormular* m_formular;
    QScrollArea* m_scroll = nullptr;
    SeitenMenue* m_startMenue;
    SeitenMenue* m_endMenue;

    qint64 m_anzahlDienste = 0;
    int m_startMenueIndex = 0;
    int m_endMenueIndex = 0;
    HomeAuswahlen m_auswahlen;
    std::optional<qint64> m_gewaehlteGemeindeNr;
    std::optional<qint64> m_gewaehlteEntgeltNr;
    QString m_kmVorgabe;
    // What the km and remark fields were last filled with from an employer,
    // to tell whether the user has typed into them since.
    QString m_kmVorbelegt;
    QString m_bemerkungVorbelegt;
};
