#include "plattform/plattform.h"
#include "screens/routen_tabelle.h"
#include "shell/app_host.h"
#include "shell/my_app.h"
#include "shell/navigator.h"
#include "shell/seite.h"
#include "shell/theme_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTimer>

// Developer tool: starts the application in a window of fixed size, opens the
// given routes one above the other and saves a picture of the window.
//   tavikdienste-screenshot --docs DIR [--dark] [--route R]… [--size 1100x780]
//                           [--click NAME] --out FILE.png
// --click presses the first button of that objectName on the top screen; when
// that opens a dialog or a bubble, the picture shows it instead of the window.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("docs"), QStringLiteral("documents folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("dark"), QStringLiteral("dark theme")});
    parser.addOption({QStringLiteral("route"), QStringLiteral("route to open"), QStringLiteral("route")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("window size"), QStringLiteral("WxH"),
                      QStringLiteral("1100x780")});
    parser.addOption({QStringLiteral("wait"), QStringLiteral("ms to wait before the shot"),
                      QStringLiteral("ms"), QStringLiteral("300")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("png file"), QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("click"), QStringLiteral("button to press first"), QStringLiteral("name")});
    parser.process(app);

    if (parser.isSet(QStringLiteral("docs"))) {
        QDir().mkpath(parser.value(QStringLiteral("docs")));
        Plattform::registerDocumentsFolder(
            std::make_unique<FixedDocumentsFolder>(parser.value(QStringLiteral("docs"))));
    }
    RoutenTabelle::installieren();
    const QStringList groesse = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
    AppHost host;
    host.resize(groesse.value(0).toInt(), groesse.value(1).toInt());
    host.show();
    QObject::connect(&host, &AppHost::gestartet, &host, [&] {
        MyApp::themeController()->setzeSofort(parser.isSet(QStringLiteral("dark")));
        for (const QString& route : parser.values(QStringLiteral("route")))
            host.navigator()->push(route);
        const int wait = parser.value(QStringLiteral("wait")).toInt();
        QTimer::singleShot(wait, &host, [&] {
            const QString datei = parser.value(QStringLiteral("out"));
            if (QWidget* popup = QApplication::activePopupWidget()) {
                // A bubble as the desktop shows it, with what lies around it,
                // so a mask or a missing compositor shows in the picture.
                const QRect r = popup->frameGeometry().adjusted(-12, -12, 12, 12);
                popup->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(datei);
            } else if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialog->grab().save(datei);
            } else {
                host.grab().save(datei);
            }
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            app.quit();
        });
        if (parser.isSet(QStringLiteral("click")))
            QTimer::singleShot(wait / 2, &host, [&] {
                const auto knoepfe = host.navigator()->oberste()->findChildren<QAbstractButton*>(
                    parser.value(QStringLiteral("click")));
                if (!knoepfe.isEmpty())
                    knoepfe.first()->click();
            });
    });
    return app.exec();
}
