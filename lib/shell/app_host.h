#pragma once

#include "app_global.h"
#include "datenbank/database.h"

#include <QWidget>
#include <memory>
#include <optional>

class Navigator;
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
    void gestartet();

private:
    void starten();
    void versuchen();
    void zeigeStartFehler(const QString& text, bool erneutVersuchen = false);

    std::unique_ptr<QLockFile> m_sperre;
    std::optional<Database> m_schemaVerbindung;
    Navigator* m_navigator = nullptr;
    QWidget* m_startSeite = nullptr;
    QString m_startFehler;
    int m_automatisch = 0;
};
