#include "plattform/plattform.h"
#include "screens/routen_tabelle.h"
#include "shell/app_host.h"
#include "shell/my_app.h"
#include "shell/navigator.h"
#include "shell/seite.h"
#include "shell/theme_controller.h"
#include "vars_und_consts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

// Developer tool: starts the application in a window of fixed size, opens the
// given routes one above the other and saves a picture of the window.
//   tavikdienste-screenshot --docs DIR [--dark] [--route R]… [--size 1100x780] --out FILE.png
//       [--benutzer N] [--dienst N] [--text OBJEKTNAME=TEXT]…
// --benutzer and --dienst set gewaehlteBenutzerNr and bearbeiteDienstNr before
// the routes open; --text types into the line edit of that name on top.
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
        {QStringLiteral("benutzer"), QStringLiteral("gewaehlteBenutzerNr"), QStringLiteral("n")});
    parser.addOption({QStringLiteral("dienst"), QStringLiteral("bearbeiteDienstNr"), QStringLiteral("n")});
    parser.addOption({QStringLiteral("text"), QStringLiteral("line edit text"), QStringLiteral("name=text")});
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
        if (parser.isSet(QStringLiteral("benutzer")))
            gewaehlteBenutzerNr = parser.value(QStringLiteral("benutzer")).toLongLong();
        if (parser.isSet(QStringLiteral("dienst")))
            bearbeiteDienstNr = parser.value(QStringLiteral("dienst")).toLongLong();
        for (const QString& route : parser.values(QStringLiteral("route")))
            host.navigator()->push(route);
        for (const QString& text : parser.values(QStringLiteral("text"))) {
            const qsizetype gleich = text.indexOf(QLatin1Char('='));
            if (auto* feld = host.navigator()->oberste()->findChild<QLineEdit*>(text.left(gleich)))
                feld->setText(text.mid(gleich + 1));
        }
        QTimer::singleShot(parser.value(QStringLiteral("wait")).toInt(), &host, [&] {
            host.grab().save(parser.value(QStringLiteral("out")));
            app.quit();
        });
    });
    return app.exec();
}
