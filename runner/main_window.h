#pragma once

#include <QMainWindow>
#include <memory>

namespace Ui {
class MainWindow;
}

// The one window of the program. It hosts the application and registers the
// platform plug-ins the application calls.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Closing left the backup of the day's changes running past its time
    // limit: the process ends without waiting for it.
    bool sicherungLaeuftNoch() const { return m_sicherungLaeuftNoch; }

protected:
    // A form with unsaved changes may keep the window open; otherwise the
    // window goes and the day's changes are backed up behind it.
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::MainWindow> m_ui;
    bool m_sicherungLaeuftNoch = false;
};
