// Start-up time of the program to its home screen, beside the start of a bare
// Qt window, each as a whole process (loading the libraries included):
//   startzeit fuellen DIR N   writes DIR/tavikdienste.db with N services
//   startzeit leer            an empty main window, shown and painted once
//   startzeit home DIR        the program's start-up on DIR to the painted home screen
// bench/startzeit.sh runs both alternately and compares the medians.
#include "alle_dienste_seite.h"
#include "daten/entgelt_daten.h"
#include "datenbank/database.h"
#include "plattform/assets.h"
#include "plattform/documents_folder.h"
#include "plattform/plattform.h"
#include "screens/routen_tabelle.h"
#include "shell/app_host.h"
#include "shell/my_app.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

namespace {

int fuellen(const QString& ordner, int anzahl)
{
    QDir().mkpath(ordner);
    const QString pfad = QDir(ordner).filePath(QStringLiteral("tavikdienste.db"));
    QFile::remove(pfad);
    {
        Database db = Database::open(pfad);
        db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
        Transaction tx(db);
        db.execute(
            QStringLiteral("INSERT INTO Benutzer (name, vorname, nachname, strasse, ort, chorleiter, "
                           "organist, pruefung, telefon, email, bemerkung, sonstiges, benutzer_default) "
                           "VALUES ('Anna', 'Anna', 'Muster', '', '', 0, 1, 'C-Prüfung', '', '', '', "
                           "'', 1)"));
        for (int g = 1; g <= 4; ++g)
            db.execute(
                QStringLiteral("INSERT INTO Gemeinde (name, strasse, ort, km, telefon, mobilfunk, email, "
                               "taetigals, vereinbarung, bemerkung, sonstiges, gemeindedefault) VALUES "
                               "(?, '', '', '12', '', '', '', '', '', '', '', ?)"),
                {QStringLiteral("Gemeinde %1").arg(g), g == 1 ? 1 : 0});
        PreparedStatement dienst = db.prepare(QStringLiteral(
            "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, "
            "km, bemerkung) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        const qint64 start = 1704067200000;
        for (int i = 0; i < anzahl; ++i)
            dienst.execute({1, 1 + i % 4, 1 + i % 29, start + i * 3600000LL, start + i * 3600000LL + 5400000,
                            5400000, QStringLiteral("12"), QStringLiteral("Bemerkung")});
        dienst.release();
        tx.commit();
    }
    EntgeltDaten(pfad).addEntgelltList();
    return 0;
}

// Shows the window, paints it once in full and ends the process.
void zeigenUndEnden(QWidget& fenster)
{
    fenster.repaint();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace

int main(int argc, char** argv)
{
    const QString art = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (art == QLatin1String("fuellen") && argc > 3) {
        QCoreApplication app(argc, argv);
        return fuellen(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    }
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
        if (qEnvironmentVariableIsSet("PHASEN"))
            QObject::connect(host, &AppHost::gestartet, &fenster,
                             [&] { std::fprintf(stderr, "gestartet %lld ms\n", uhr.restart()); });
        fenster.setCentralWidget(host);
        QObject::connect(host, &AppHost::gestartet, &fenster, [&] { zeigenUndEnden(fenster); });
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
