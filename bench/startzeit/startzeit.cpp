// Start-up time of the program to its home screen, beside the start of a bare
// Qt window, each as a whole process (loading the libraries included):
//   startzeit fuellen DIR N   writes DIR/tavikdienste.db with N services
//   startzeit leer            an empty main window, shown and painted once
//   startzeit home DIR        the program's start-up on DIR to the painted home screen
// Both print the wall-clock time of their first painted frame.
// bench/startzeit.sh runs both alternately and compares the medians.
#include "../bench_fuellung.h"
#include "daten/entgelt_daten.h"
#include "datenbank/database.h"
#include "plattform/assets.h"
#include "plattform/documents_folder.h"
#include "plattform/plattform.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/routen_tabelle.h"
#include "shell/app_host.h"
#include "shell/my_app.h"
#include "shell/schriften.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace {

// Once the window system has exposed the window, paints it once in full,
// prints the wall-clock time of that first frame (nanoseconds since the
// epoch, for the script to subtract the launch from) and ends the process.
// Until then a repaint paints nothing, so it waits for the exposure.
void zeigenUndEnden(QWidget& fenster)
{
    if (!(fenster.windowHandle() && fenster.windowHandle()->isExposed())) {
        QTimer::singleShot(0, &fenster, [&fenster] { zeigenUndEnden(fenster); });
        return;
    }
    fenster.repaint();
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count()));
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace

int main(int argc, char** argv)
{
    const QString art = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (art == QLatin1String("fuellen") && argc > 3) {
        QCoreApplication app(argc, argv);
        fuelleBenchDatenbank(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
        return 0;
    }
    // As the program's own start does.
    if (art == QLatin1String("home"))
        Schriften::vorbereiten();
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.resize(1100, 780);
    if (art == QLatin1String("leer")) {
        fenster.show();
        QTimer::singleShot(0, &fenster, [&] { zeigenUndEnden(fenster); });
        return app.exec();
    }
    if (art == QLatin1String("home") && argc > 2) {
        Plattform::registerDocumentsFolder(
            std::make_unique<FixedDocumentsFolder>(QString::fromLocal8Bit(argv[2])));
        RoutenTabelle::installieren();
        // With PHASEN set, the share of the program's own set-up is printed.
        QElapsedTimer uhr;
        uhr.start();
        if (qEnvironmentVariableIsSet("PHASEN")) {
            MyApp::einrichten();
            std::fprintf(stderr, "einrichten %lld ms\n", uhr.restart());
            Database::open(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("tavikdienste.db")))
                .executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
            std::fprintf(stderr, "schema %lld ms\n", uhr.restart());
            {
                // Qt's first text layout (font database, shaping) comes with any window that shows text.
                QLabel text(QStringLiteral("Tavik"));
                text.sizeHint();
                std::fprintf(stderr, "erster text %lld ms\n", uhr.restart());
            }
            delete new AlleDiensteSeite;
            std::fprintf(stderr, "home %lld ms\n", uhr.restart());
        }
        auto* host = new AppHost;
        fenster.setCentralWidget(host);
        if (qEnvironmentVariableIsSet("PHASEN")) {
            // The first frame, then how long the check of every page goes on after it (input held meanwhile).
            QObject::connect(host, &AppHost::gestartet, &fenster, [&] {
                fenster.repaint();
                std::fprintf(stderr, "gestartet %lld ms\n", uhr.elapsed());
            });
            QObject::connect(host, &AppHost::geprueft, &fenster, [&] {
                std::fprintf(stderr, "geprueft %lld ms\n", uhr.elapsed());
                zeigenUndEnden(fenster);
            });
        } else {
            QObject::connect(host, &AppHost::gestartet, &fenster, [&] { zeigenUndEnden(fenster); });
        }
        fenster.show();
        const int ergebnis = app.exec();
        if (!host->startFehler().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(host->startFehler()));
            return 1;
        }
        return ergebnis;
    }
    std::fprintf(stderr, "usage: startzeit fuellen DIR N | leer | home DIR\n");
    return 2;
}
