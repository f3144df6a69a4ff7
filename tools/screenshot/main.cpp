#include "bausteine/datum_zeit_feld.h"
#include "plattform/plattform.h"
#include "screens/routen_tabelle.h"
#include "shell/app_host.h"
#include "shell/my_app.h"
#include "shell/navigator.h"
#include "shell/seite.h"
#include "shell/theme_controller.h"
#include "vars_und_consts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

// Developer tool: starts the application in a window of fixed size, opens the
// given routes one above the other, presses the named buttons (a menu or a help
// bubble, say) and saves a picture of the window; --screen takes the picture
// from the screen, so that popups such as a help bubble are in it. When a press
// opens a dialog or a bubble, the picture shows that instead of the window.
//   tavikdienste-screenshot --docs DIR [--dark] [--benutzer N] [--dienst N] [--route R]…
//       [--text OBJEKTNAME=TEXT]… [--click NAME]… [--screen] [--size 1100x780] --out FILE.png
// --benutzer and --dienst set gewaehlteBenutzerNr and bearbeiteDienstNr before
// the routes open; --text types into the line edit of that name on top, or
// sets the date-time field of that name ("dienstbeginn=15.03.2024 10:00").
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("docs"), QStringLiteral("documents folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("dark"), QStringLiteral("dark theme")});
    parser.addOption({QStringLiteral("route"), QStringLiteral("route to open"), QStringLiteral("route")});
    parser.addOption({QStringLiteral("click"),
                      QStringLiteral("objectName of a button to press, or TABS:N for page N of a tab widget"),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("screen"), QStringLiteral("grab from the screen (popups included)")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("window size"), QStringLiteral("WxH"),
                      QStringLiteral("1100x780")});
    parser.addOption({QStringLiteral("wait"), QStringLiteral("ms to wait before the shot"),
                      QStringLiteral("ms"), QStringLiteral("300")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("png file"), QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("benutzer"), QStringLiteral("gewaehlteBenutzerNr"), QStringLiteral("n")});
    parser.addOption({QStringLiteral("dienst"), QStringLiteral("bearbeiteDienstNr"), QStringLiteral("n")});
    parser.addOption({QStringLiteral("text"), QStringLiteral("line edit text"), QStringLiteral("name=text")});
    parser.addOption({QStringLiteral("focus"),
                      QStringLiteral("objectName of a widget to give the keyboard focus"),
                      QStringLiteral("name")});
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
    // Presses the buttons asked for, then takes the picture and ends.
    const auto klickenUndAufnehmen = [&] {
        // The screens show once the event loop has run; only then can they be pressed.
        QTimer::singleShot(100, &host, [&] {
            for (const QString& name : parser.values(QStringLiteral("click")))
                if (const QStringList reiter = name.split(QLatin1Char(':')); reiter.size() == 2) {
                    // NAME:N shows the N-th page of the tab widget NAME.
                    if (auto* tabs = host.findChild<QTabWidget*>(reiter[0]))
                        tabs->setCurrentIndex(reiter[1].toInt());
                    else
                        qWarning("no tab widget %s", qPrintable(reiter[0]));
                } else if (auto* knopf = host.findChild<QAbstractButton*>(name); knopf && knopf->isVisible())
                    knopf->click();
                else
                    qWarning("no visible button %s", qPrintable(name));
            // Given by the program, not by a key: the ring must show all the same.
            if (parser.isSet(QStringLiteral("focus"))) {
                if (auto* ziel = host.findChild<QWidget*>(parser.value(QStringLiteral("focus")))) {
                    // Without a window manager (Xvfb) nobody activates the window.
                    QApplication::setActiveWindow(ziel->window());
                    ziel->setFocus(Qt::OtherFocusReason);
                } else
                    qWarning("no widget %s", qPrintable(parser.value(QStringLiteral("focus"))));
            }
        });
        QTimer::singleShot(100 + parser.value(QStringLiteral("wait")).toInt(), &host, [&] {
            const QString datei = parser.value(QStringLiteral("out"));
            if (QWidget* popup = QApplication::activePopupWidget()) {
                // A bubble as the desktop shows it, with what lies around it,
                // so a mask or a missing compositor shows in the picture.
                const QRect r = popup->frameGeometry().adjusted(-12, -12, 12, 12);
                popup->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(datei);
            } else if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialog->grab().save(datei);
            } else if (parser.isSet(QStringLiteral("screen"))) {
                const QPoint ecke = host.mapToGlobal(QPoint(0, 0));
                host.screen()->grabWindow(0, ecke.x(), ecke.y(), host.width(), host.height()).save(datei);
            } else {
                host.grab().save(datei);
            }
            // A dialog opened by --click runs its own loop; it must end for the program to end.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            app.quit();
        });
    };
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
            Seite* oben = host.navigator()->oberste();
            if (auto* datum = oben->findChild<DatumZeitFeld*>(text.left(gleich)))
                datum->setWert(
                    QDateTime::fromString(text.mid(gleich + 1), QStringLiteral("dd.MM.yyyy HH:mm")));
            else if (auto* feld = oben->findChild<QLineEdit*>(text.left(gleich)))
                feld->setText(text.mid(gleich + 1));
        }
        klickenUndAufnehmen();
    });
    // A database that cannot be used leaves the start page: that is shot instead
    // (--click reaches its buttons, "datensicherungenButton" say).
    QTimer::singleShot(1500, &host, [&] {
        if (host.navigator())
            return;
        MyApp::themeController()->setzeSofort(parser.isSet(QStringLiteral("dark")));
        klickenUndAufnehmen();
    });
    return app.exec();
}
