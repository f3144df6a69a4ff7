/*
 * Measures how long the yearly overview screen takes to build on a year crowded with services,
 * with and without a paint. fuelleJahr creates the data, then the documents folder, the routes and
 * the selected user are set, because the page takes no arguments and must find them in place. Each
 * iteration builds and destroys a whole page and checks its total against the number inserted.
 */
#include "bench_anwendung.h"
#include "datenbank/database.h"
#include "jahresuebersicht/jahres_uebersicht.h"
#include "plattform/assets.h"
#include "plattform/documents_folder.h"
#include "plattform/plattform.h"
#include "screens/jahresuebersicht/jahresuebersicht_seite.h"
#include "screens/routen_tabelle.h"
#include "vars_und_consts.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The worst case: anzahl services in one year (2025), four employers, a
// tenth of the km texts no number.
void fuelleJahr(const QString& ordner, int anzahl)
{
    const QString pfad = QDir(ordner).filePath(QStringLiteral("tavikdienste.db"));
    Database db = Database::open(pfad);
    db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
    // Midnight in local time, so the first service falls on 1 January in whichever time zone the
    // machine runs.
    const qint64 beginn = QDateTime(QDate(2025, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    // Spreading over 364 days leaves room for the last service to end within 2025. With 100000
    // services the step is 314496 ms, a little over five minutes. anzahl must be at least 1, as it
    // is the divisor.
    const qint64 abstand = 364LL * 86400000 / anzahl;
    // The recursive query counts i from 0 to anzahl - 1, and one INSERT stores all the services.
    // For i = 21 the row gets employer 2, rate 1 and an empty km. The space in "i % 3" matters:
    // arg would take "%3" for a place marker and put the step there.
    db.executeScript(
        QStringLiteral(
            "INSERT INTO Benutzer (name, stundenSatz) VALUES ('Anna', 21.5);"
            "INSERT INTO Gemeinde (name, km) VALUES ('St. Marien', '12'), ('St. Georg', '7,5'),"
            "  ('Zum Guten Hirten', '3'), ('Christuskirche', '20');"
            "INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, entgeltDefault) VALUES"
            "  ('A', 'Hauptgottesdienst', 3.0, 0), ('C', 'Predigtgottesdienst', 2.0, 0), ('D', 'Taufe', 1.5, "
            "0);"
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1)"
            "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, "
            "km, "
            "bemerkung) SELECT 1, 1 + i % 4, 1 + i % 3, %2 + i * %3, %2 + i * %3 + 3600000, 3600000,"
            "  CASE i % 10 WHEN 0 THEN 'ca. 5' WHEN 1 THEN '' ELSE '12,5' END, 'Bemerkung' FROM n;")
            .arg(anzahl)
            .arg(beginn)
            .arg(abstand));
}

// Opening "Jahresübersicht": the years, the year's services, the sums, the
// chart and both tables, up to the screen laid out; with the first paint
// when the argument says so.
void BM_JahresuebersichtOeffnen(benchmark::State& state)
{
    anwendung();
    QTemporaryDir dir;
    fuelleJahr(dir.path(), int(state.range(0)));
    Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(dir.path()));
    RoutenTabelle::installieren();
    gewaehlteBenutzerNr = 1;
    const bool malen = state.range(1) != 0;
    for (auto _ : state) {
        JahresuebersichtSeite seite;
        seite.resize(1100, 780);
        if (malen)
            benchmark::DoNotOptimize(seite.grab());
        if (!seite.uebersicht() || seite.uebersicht()->gesamt.dienste != state.range(0))
            state.SkipWithError("not all services counted");
    }
}
// The two runs differ only in the grab, so the gap between them is the cost of the first paint.
BENCHMARK(BM_JahresuebersichtOeffnen)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->ArgNames({"dienste", "malen"})
    ->Unit(benchmark::kMillisecond);

} // namespace
