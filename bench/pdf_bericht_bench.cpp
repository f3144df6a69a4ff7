/*
 * Times the PDF report for a small and a large database. The filling writes a user, employers, pay
 * rates and services in one transaction and hands back the path; user and employer list are read
 * from there once, before the timing. Each timed round creates a new PdfService and lets it
 * produce the whole document, and the size of the last one is reported as a counter.
 */
#include "datenbank/database.h"
#include "pdf_ostelbing_export/pdf_export_daten.h"
#include "pdf_ostelbing_export/pdf_service.h"
#include "plattform/assets.h"
#include "vars_und_consts.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One user with services spread over several employers and the group-D
// ladder, so every form has counts and a filled extra-duration table.
QString fillDatabase(const QTemporaryDir& dir, int gemeinden, int dienste)
{
    const QString path = dir.filePath(QStringLiteral("tavikdienste.db"));
    Database db = Database::open(path);
    db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
    Transaction tx(db);
    db.execute(QStringLiteral(
        "INSERT INTO Benutzer (name, vorname, nachname, strasse, ort, organist, pruefung) "
        "VALUES ('mhuber', 'Maria', 'Huber', 'Kirchweg 3', '12345 Lindmoos', 1, 'C-Prüfung')"));
    // No ids are given here or for the rates: the services below count on the numbers running from
    // 1 in insertion order.
    for (int g = 0; g < gemeinden; ++g)
        db.execute(QStringLiteral("INSERT INTO Gemeinde (name, km) VALUES (?, '12,5')"),
                   {QStringLiteral("Gemeinde %1").arg(g + 1)});
    PreparedStatement rate = db.prepare(prepareInsertEntgelte);
    const double faktoren[] = {3.0, 2.5, 2.0, 1.5, 1.75, 2.0, 2.25, 3.0};
    const char* gruppen[] = {"A", "B", "C", "D", "D", "D", "D", "V"};
    for (int i = 0; i < 8; ++i)
        rate.execute(
            {QString::fromLatin1(gruppen[i]), QStringLiteral("Dienst %1").arg(i), faktoren[i], 0, 0, 0});
    rate.release();
    PreparedStatement insert = db.prepare(
        QStringLiteral("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                       "stundenGenau, km, bemerkung) VALUES (1, ?, ?, ?, ?, 5400000, '', '')"));
    const qint64 start = 1704067200000;
    // Services start hourly and last 90 minutes, so neighbours overlap. With ten employers, i = 0,
    // 10, 20 and 30 all go to employer 1, at rates 1, 3, 5 and 7: each employer meets four of the
    // eight rates, two of them in group D. The employer count must not be 0, because of the
    // modulo.
    for (int i = 0; i < dienste; ++i)
        insert.execute(
            {1 + i % gemeinden, 1 + i % 8, start + i * 3600000LL, start + i * 3600000LL + 5400000});
    insert.release();
    tx.commit();
    return path;
}

// Loads, queries, layout of one form per employer and serialisation: all a
// click on "Daten exportieren" waits for before the save-file dialog opens.
void BM_PdfReport(benchmark::State& state)
{
    QTemporaryDir dir;
    const int gemeinden = int(state.range(0));
    const QString path = fillDatabase(dir, gemeinden, int(state.range(1)));
    const PdfExportDaten daten(path);
    const Benutzer benutzer = daten.getBenutzerData(1).value();
    const QList<BerichtGemeinde> orte = daten.getGemeindeData(1);
    const QList<bool> auswahl(orte.size(), true);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = PdfService(path).erstelleDokument(benutzer, orte, auswahl, {}, {});
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["bytes"] = double(bytes);
}
// The pairs are employers and services: one form for 200 services, then ten forms for 500 services
// each.
BENCHMARK(BM_PdfReport)->Args({1, 200})->Args({10, 5000})->Unit(benchmark::kMillisecond);

} // namespace
