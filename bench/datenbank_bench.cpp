/*
 * Measures what the SQLite layer costs on a file of services: reading them all, opening the file
 * with a run of the schema script, and the quick check. fillDatabase writes the file into a
 * temporary folder before the timed loop starts. Each iteration then opens its own connection, so
 * opening and closing count towards the result.
 */
#include "datenbank/database.h"
#include "plattform/assets.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A database with n services of one user, as a musician collects over the years.
QString fillDatabase(const QTemporaryDir& dir, int n)
{
    // The folder belongs to the caller and must outlive the returned path, since QTemporaryDir
    // deletes its contents when destroyed.
    const QString path = dir.filePath(QStringLiteral("tavikdienste.db"));
    Database db = Database::open(path);
    db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
    // One transaction around the inserts spares SQLite a commit for each row.
    Transaction tx(db);
    PreparedStatement insert = db.prepare(QStringLiteral(
        "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, km, "
        "bemerkung) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    const qint64 start = 1704067200000;
    for (int i = 0; i < n; ++i)
        insert.execute({1, 1 + i % 4, 1 + i % 29, start + i * 3600000LL, start + i * 3600000LL + 5400000,
                        5400000, QStringLiteral("12,5"), QStringLiteral("Bemerkung")});
    insert.release();
    tx.commit();
    return path;
}

void BM_QueryAllServicesOfOneUser(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = fillDatabase(dir, int(state.range(0)));
    for (auto _ : state) {
        Database db = Database::open(path);
        // The fill gives user 1 to every row, so the condition filters nothing out and the whole
        // table is fetched.
        benchmark::DoNotOptimize(db.query(QStringLiteral("SELECT * FROM Dienste WHERE benutzer_id = 1")));
    }
    // Counts rows rather than iterations, so the report shows services per second and the two
    // sizes can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QueryAllServicesOfOneUser)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_OpenRunSchemaClose(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = fillDatabase(dir, 1000);
    const QString schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
    for (auto _ : state) {
        Database db = Database::open(path);
        // fillDatabase has already run this script on the file, so the loop times it on an
        // existing schema with 1000 services and relies on it being repeatable.
        db.executeScript(schema);
    }
}
BENCHMARK(BM_OpenRunSchemaClose)->Unit(benchmark::kMicrosecond);

} // namespace

// The check every start runs before anything is written; it must stay far
// below what a user notices (100 ms) for a lifetime of services.
void BM_QuickCheckAtStart(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = fillDatabase(dir, int(state.range(0)));
    for (auto _ : state) {
        Database db = Database::open(path);
        benchmark::DoNotOptimize(db.query(QStringLiteral("PRAGMA quick_check")));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QuickCheckAtStart)->Arg(100000)->Unit(benchmark::kMillisecond);
