#pragma once

#include "app_global.h"
#include "daten/datei_pruefung.h"
#include "shell/eingabe_sperre.h"
#include "shell/nebenher_pruefung.h"
#include "shell/start_pruefung.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class Navigator;
class QLockFile;
class QThread;

// The widget the main window installs: runs the start-up steps and then
// hosts the screen stack. A start-up step that fails leaves a German
// explanation in the window instead of a crash; a database that another
// program holds is tried again while the window stays responsive.
class APP_EXPORT AppHost : public QWidget {
    Q_OBJECT
public:
    explicit AppHost(QWidget* parent = nullptr);
    ~AppHost() override;

    Navigator* navigator() const { return m_navigator; }
    QString startFehler() const { return m_startFehler; }

    // How often, and how far apart, a held database is tried again by itself.
    static constexpr int automatischeVersuche = 10;
    static constexpr int abstandMs = 500;
    // How long one attempt waits for another program's lock.
    static constexpr int wartezeitMs = 100;
    // How long after the home screen shows the automatic backup begins, so
    // that the first frames and the first input are not slowed by it.
    static constexpr int sicherungNachMs = 1000;

    // How long closing waits for the backup of the day's changes at most;
    // past it the program may end all the same: the backup writes into a
    // file of its own first, which the next start removes when left over.
    static constexpr int sicherungBeimBeendenMs = 8000;
    // When the window closes after changes to the data (since the start's
    // backup began), backs them up as the start does, off the screen's
    // thread; waits for that and for a backup still under way until frist.
    // True when nothing is left running; false when a backup still runs.
    bool sichereBeimBeenden(QDeadlineTimer frist);

    // The screen stack on the start page of a damaged file, holding only the
    // backups screen; nullptr until the user asks for it.
    Navigator* sicherungsNavigator() const;

    // What reads every page of the file after the first frame (a slower one
    // in tests); set before the event loop runs.
    void setSeitenPruefer(NebenherPruefung::Pruefer pruefer) { m_pruefer = std::move(pruefer); }
    // The input held until the check has answered; nullptr when nothing is held.
    EingabeSperre* eingabeSperre() const { return m_eingabeSperre; }

signals:
    // The home screen is there and painted next.
    void gestartet();
    // The database has passed the start check as well (after gestartet; a
    // file found damaged shows the start page instead and never sends this).
    void geprueft();
    // The automatic backup at start has ended, whatever came of it.
    void sicherungBeendet();

private:
    void starten();
    void versuchen();
    void geprueftWeiter(const QString& pfad, StartPruefung::Ausgang ausgang, std::shared_ptr<void> vorarbeit);
    void pruefeNachDemErstenBild(const QString& pfad);
    void seitenGeprueft(const StartPruefung::Ausgang& ausgang);
    void zeigeAusgang(const StartPruefung::Ausgang& ausgang);
    void zeigeStartFehler(const QString& text, bool erneutVersuchen = false, bool sicherungen = false);
    void zeigeSicherungen();
    void nachWiederherstellung(const QString& meldung);
    void sichereImHintergrund();
    // A thread that backs the database up and tidies the folder; what
    // failed, in German, for the message bar.
    struct SicherungsErgebnis {
        QString meldung;
        QString detail;
    };
    QThread* sicherungsLauf(std::shared_ptr<SicherungsErgebnis> ergebnis) const;

    std::unique_ptr<QLockFile> m_sperre;
    std::optional<DateiPruefung> m_schemaVerbindung;
    QPointer<EingabeSperre> m_eingabeSperre;
    std::unique_ptr<NebenherPruefung> m_seitenPruefung;
    NebenherPruefung::Pruefer m_pruefer;
    Navigator* m_navigator = nullptr;
    QWidget* m_startSeite = nullptr;
    QPointer<Navigator> m_sicherungsNavigator;
    QThread* m_sicherungsLauf = nullptr;
    QThread* m_beendenLauf = nullptr;
    // The data changed since the start's backup began.
    bool m_geaendert = false;
    QThread* m_pruefLauf = nullptr;
    // What the first screen built while the check ran, until it is built.
    std::shared_ptr<void> m_vorbau;
    QString m_nachricht; // for the home screen once it is there
    QString m_startFehler;
    int m_automatisch = 0;
};
