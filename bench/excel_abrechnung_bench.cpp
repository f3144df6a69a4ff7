/*
 * Times building an Organistenabrechnung from databases of growing size. A temporary folder gets a
 * fresh database, from which the user and the employers are read once; the timed loop then
 * constructs the statement and creates its bytes with every employer selected. Only the file path
 * passes from the filling to the reading, so the rows have to be committed before the path is
 * returned.
 */
#include "datenbank/database.h"
#include "excel_export/excel_export_daten.h"
#include "excel_export/organistenabrechnung.h"
#include "plattform/assets.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One user with n services spread over four employers and three pay rates.
QString abrechnungsDatenbank(const QTemporaryDir& dir, int n)
{
    const QString path = dir.filePath(QStringLiteral("tavikdienste.db"));
    Database db = Database::open(path);
    db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
    db.executeScript(QStringLiteral(
        "INSERT INTO Benutzer (benutzer_id, name, strasse, ort, pruefung, stundenSatz) "
        "VALUES (1, 'Anna Orgel', 'Kirchweg 3', '12345 Tavik', 'C-Prüfung', 20.0);"
        "INSERT INTO Gemeinde (gemeinde_id, name, vereinbarung) VALUES (1, 'St. Peter', ''), "
        "(2, 'Maria-Hilf', ''), (3, 'St. Paul', ''), (4, 'Ökumene', '');"
        "INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, stundenFaktor, entgeltDefault) "
        "VALUES (1, 'A', 'Hauptgottesdienst mit Abendmahl', 3.0, 0), (2, 'B', 'Predigtgottesdienst', 2.0, 0),"
        "(3, 'C', 'Andacht', 1.0, 0);"));
    Transaction tx(db);
    PreparedStatement insert = db.prepare(
        QStringLiteral("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                       "stundenGenau, km, bemerkung) VALUES (1, ?, ?, ?, ?, 3600000, ?, '')"));
    const qint64 start = 1704067200000;
    // One service of an hour per day: i = 5 goes to employer 2 at rate 3, with 12,5 km. Odd i
    // falls on employers 2 and 4 only, so the other two have no kilometres. The LL keeps the
    // offset in 64 bits; from i = 25 it would overflow an int.
    for (int i = 0; i < n; ++i)
        insert.execute({1 + i % 4, 1 + i % 3, start + i * 86400000LL, start + i * 86400000LL + 3600000,
                        i % 2 ? QStringLiteral("12,5") : QString()});
    insert.release();
    tx.commit();
    return path;
}

// The whole export of all four employers: the statements, the sheets and the
// finished file's bytes.
void BM_OrganistenabrechnungVierDienstgeber(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = abrechnungsDatenbank(dir, int(state.range(0)));
    const ExcelExportDaten daten(path, 1);
    const Benutzer benutzer = daten.getBenutzerData().value();
    const QList<BerichtGemeinde> gemeinden = daten.getGemeindeData();
    const QList<bool> alle(gemeinden.size(), true);
    for (auto _ : state) {
        const Organistenabrechnung abrechnung(path, benutzer, gemeinden, alle, {}, {});
        benchmark::DoNotOptimize(abrechnung.erstellen());
    }
    // Counts services, not exports, so the rates of the three sizes can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OrganistenabrechnungVierDienstgeber)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
