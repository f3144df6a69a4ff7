#pragma once

#include "app_global.h"
#include "datenbank/database.h"
#include "shell/start_pruefung.h"

#include <QWidget>
#include <memory>
#include <optional>

class EingabeSperre;
class Navigator;
class NebenherPruefung;
class QLockFile;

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

signals:
    // The home screen is there and painted next.
    void gestartet();
    // The database has passed the start check as well (after gestartet; a
    // file found damaged shows the start page instead and never sends this).
    void geprueft();

private:
    void starten();
    void versuchen();
    void seitenGeprueft(const StartPruefung::Ausgang& ausgang);
    void zeigeAusgang(const StartPruefung::Ausgang& ausgang);
    void zeigeStartFehler(const QString& text, bool erneutVersuchen = false);

    std::unique_ptr<QLockFile> m_sperre;
    std::optional<Database> m_schemaVerbindung;
    std::unique_ptr<EingabeSperre> m_eingabeSperre;
    std::unique_ptr<NebenherPruefung> m_seitenPruefung;
    Navigator* m_navigator = nullptr;
    QWidget* m_startSeite = nullptr;
    QString m_startFehler;
    int m_automatisch = 0;
};
