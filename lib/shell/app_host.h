#pragma once

#include "app_global.h"
#include "datenbank/database.h"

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

    // The screen stack on the start page of a damaged file, holding only the
    // backups screen; nullptr until the user asks for it.
    Navigator* sicherungsNavigator() const;

signals:
    void gestartet();
    // The automatic backup at start has ended, whatever came of it.
    void sicherungBeendet();

private:
    void starten();
    void versuchen();
    void zeigeStartFehler(const QString& text, bool erneutVersuchen = false, bool sicherungen = false);
    void zeigeSicherungen();
    void nachWiederherstellung(const QString& meldung);
    void sichereImHintergrund();

    std::unique_ptr<QLockFile> m_sperre;
    std::optional<Database> m_schemaVerbindung;
    Navigator* m_navigator = nullptr;
    QWidget* m_startSeite = nullptr;
    QPointer<Navigator> m_sicherungsNavigator;
    QThread* m_sicherungsLauf = nullptr;
    QString m_startFehler;
    int m_automatisch = 0;
};
