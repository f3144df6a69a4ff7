#pragma once

#include "app_global.h"
#include "datenbank/database.h"

#include <QWidget>
#include <optional>

class Navigator;
class QLabel;

// The widget the main window installs: runs the start-up steps and then
// hosts the screen stack. A start-up step that fails leaves a German
// explanation in the window instead of a crash.
class APP_EXPORT AppHost : public QWidget {
    Q_OBJECT
public:
    explicit AppHost(QWidget* parent = nullptr);
    ~AppHost() override;

    Navigator* navigator() const { return m_navigator; }
    QString startFehler() const { return m_startFehler; }

signals:
    void gestartet();

private:
    void starten();
    void zeigeStartFehler(const QString& text);

    std::optional<Database> m_schemaVerbindung;
    Navigator* m_navigator = nullptr;
    QString m_startFehler;
};
