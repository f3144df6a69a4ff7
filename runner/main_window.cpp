#include "main_window.h"

#include "generated_plugin_registrant.h"
#include "screens/routen_tabelle.h"
#include "shell/app_host.h"
#include "shell/fenster_platz.h"
#include "shell/navigator.h"
#include "ui_main_window.h"

#include <QCloseEvent>
#include <QIcon>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon/kirche_icon.png")));
    // The size laid down in the .ui file, where the screen has room for it.
    FensterPlatz::einpassen(this);

    RoutenTabelle::installieren();
    auto* host = new AppHost;
    // Installing the content must not move or resize the window laid down in the .ui file.
    const QRect rahmen = geometry();
    setCentralWidget(host);
    setGeometry(rahmen);

    RegisterGeneratedPlugins();
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event)
{
    auto* host = qobject_cast<AppHost*>(centralWidget());
    if (host && host->navigator() && !host->navigator()->darfBeenden()) {
        event->ignore();
        return;
    }
    // The window goes at once; the backup takes a moment at most.
    hide();
    if (host)
        m_sicherungLaeuftNoch = !host->sichereBeimBeenden(QDeadlineTimer(AppHost::sicherungBeimBeendenMs));
    QMainWindow::closeEvent(event);
}
