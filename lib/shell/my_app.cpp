/*
 * Sets up the process-wide parts of the application and hands out the theme controller and the
 * first screen stack. vorbereiten() may start reading the colour scheme ahead; einrichten() then
 * sets names, style, locale, translation and fonts before it creates the theme controller. A set
 * g_theme marks that set-up as done, so both calls do nothing afterwards.
 */
#include "shell/my_app.h"

#include "bausteine/zugang.h"
#include "programm.h"
#include "shell/color_scheme_reader.h"
#include "shell/enter_drueckt_knopf.h"
#include "shell/fokus_zuerst.h"
#include "shell/kontrast_stil.h"
#include "shell/navigator.h"
#include "shell/route_namen.h"
#include "shell/schriften.h"
#include "shell/theme_controller.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {
// The application object owns the controller; the QPointer turns null when it is destroyed.
QPointer<ThemeController> g_theme;

void installiereUebersetzung(const QString& name)
{
    auto* translator = new QTranslator(qApp);
    if (translator->load(MyApp::locale(), name, QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

void MyApp::vorbereiten()
{
    if (!g_theme)
        ColorSchemeReader::vorausLesen();
}

void MyApp::einrichten()
{
    if (g_theme)
        return;
    QApplication::setApplicationName(QStringLiteral("tavikdienste"));
    QApplication::setApplicationDisplayName(titel());
    QApplication::setApplicationVersion(Programm::version());
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(Programm::appId());
    QApplication::setStyle(new KontrastStil);
    EnterDruecktKnopf::einrichten();
    FokusZuerst::einrichten();
    Zugang::einrichten();
    QLocale::setDefault(locale());
    installiereUebersetzung(QStringLiteral("qtbase"));
    Schriften::registrieren();

    g_theme = new ThemeController(qApp);
    auto* leser = new ColorSchemeReader(g_theme);
    // The first scheme is set directly and before the connection, so wechsle() only handles
    // changes that come later.
    g_theme->setzeSofort(leser->istDunkel());
    QObject::connect(leser, &ColorSchemeReader::geaendert, g_theme, &ThemeController::wechsle);
}

ThemeController* MyApp::themeController()
{
    return g_theme;
}

Navigator* MyApp::erzeugeNavigator(QWidget* parent)
{
    auto* navigator = new Navigator(parent);
    // Needs the route table in place: without an entry for home the stack stays empty.
    navigator->push(Route::home);
    return navigator;
}
