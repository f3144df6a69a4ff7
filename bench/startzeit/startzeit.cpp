// Start-up time of the program to its home screen, as a whole process
// (loading the libraries included):
//   startzeit fuellen DIR N   writes DIR/tavikdienste.db with N services
//   startzeit home DIR        the program's start-up on DIR to the painted home screen
// It prints the wall-clock time of its first painted frame; bench/startzeit.sh
// runs it in turn with the yardsticks of startzeit-grundlinie.
#include "../bench_fuellung.h"
#include "daten/entgelt_daten.h"
#include "datenbank/database.h"
#include "erstes_bild.h"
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
    std::fprintf(stderr, "usage: startzeit fuellen DIR N | home DIR\n");
    return 2;
}
