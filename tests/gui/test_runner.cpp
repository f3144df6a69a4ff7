#include "fake_platform.h"
#include "main_window.h"
#include "plattform/desktop/desktop_save_file_dialog.h"
#include "plattform/desktop/desktop_url_launcher.h"
#include "shell/app_host.h"
#include "shell/navigator.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestRunner : public QObject {
    Q_OBJECT

private slots:
    void windowKeepsItsFrameAndHostsTheApplication();
    void registersTheDesktopPlugins();
    void closingTheWindowEndsTheProgramWithZero();
    void answersHelpAndVersionWithoutAScreen_data();
    void answersHelpAndVersionWithoutAScreen();
};

void TestRunner::windowKeepsItsFrameAndHostsTheApplication()
{
    FakePlatform platform;
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Tavik Dienst"));
    // 1100×780 where the screen has room (the offscreen screen is 800×600).
    const QSize anfang = window.size();
    // Only upper limits are checked, because on a smaller screen the window has to shrink to fit.
    QVERIFY(anfang.width() <= 1100 && anfang.height() <= 780);
    QVERIFY(window.screen()->availableGeometry().contains(window.geometry()));
    auto* host = qobject_cast<AppHost*>(window.centralWidget());
    QVERIFY(host);
    // The plug-ins replaced the doubles; put the documents folder back into the temporary one.
    Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(platform.documentsPath()));
    window.show();
    // The navigator does not have to exist as soon as the window shows, so the test waits for it.
    QTRY_VERIFY(host->navigator());
    // The home screen may ask for a little more room than the screen's share; never beyond the screen.
    QVERIFY(window.size().width() >= anfang.width() && window.size().height() >= anfang.height());
    QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
    // The database must have been created at the temporary path, which shows that the folder
    // registered above was the one used.
    QVERIFY(QFile::exists(platform.databasePath()));
}

void TestRunner::registersTheDesktopPlugins()
{
    FakePlatform platform;
    MainWindow window;
    QVERIFY(dynamic_cast<DesktopSaveFileDialog*>(&Plattform::saveFileDialog()));
    QVERIFY(dynamic_cast<DesktopUrlLauncher*>(&Plattform::urlLauncher()));
    QVERIFY(dynamic_cast<DesktopDocumentsFolder*>(&Plattform::documentsFolder()));
    Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(platform.documentsPath()));
}

void TestRunner::closingTheWindowEndsTheProgramWithZero()
{
    FakePlatform platform;
    // Created with new because WA_DeleteOnClose makes the window delete itself; on the stack it
    // would be destroyed twice.
    auto* window = new MainWindow;
    Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(platform.documentsPath()));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // The timer fires only once exec() below runs the event loop. Closing the last window then
    // ends that loop with 0.
    QTimer::singleShot(200, window, &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
}

void TestRunner::answersHelpAndVersionWithoutAScreen_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("--version") << "--version"
                               << "tavikdienste (Tavik-Dienste 1.1.0)\n";
    QTest::newRow("-v") << "-v"
                        << "tavikdienste (Tavik-Dienste 1.1.0)\n";
    // Only the beginning of the output is compared, so further help text may follow this line.
    QTest::newRow("--help") << "--help"
                            << "Aufruf: tavikdienste [--help] [--version]\n";
    QTest::newRow("-h") << "-h"
                        << "Aufruf: tavikdienste [--help] [--version]\n";
}

void TestRunner::answersHelpAndVersionWithoutAScreen()
{
    QFETCH(QString, option);
    QFETCH(QString, erwartet);
    // A platform that cannot start here: the answer must come before any window.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Without DISPLAY the xcb platform cannot connect, and a program that creates its QApplication
    // first would abort. Only an answer given before that can end normally.
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    // PROGRAMM is a string literal set when the test is built and names the program to start.
    prozess.start(QStringLiteral(PROGRAMM), {option});
    QVERIFY(prozess.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
    QCOMPARE(prozess.exitCode(), 0);
    // Line by line: on Windows lines end with "\r\n".
    const QString aus = QString::fromUtf8(prozess.readAllStandardOutput())
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY2(aus.startsWith(erwartet), qPrintable(aus));
    // Complaints from Qt about the display would land here, so an empty error output also shows
    // that no screen was tried.
    QVERIFY(prozess.readAllStandardError().isEmpty());
}

QTEST_MAIN(TestRunner)
#include "test_runner.moc"
