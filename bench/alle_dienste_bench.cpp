#include "alle_dienste_seite.h"
#include "bausteine/datum_zeit_feld.h"
#include "daten/entgelt_daten.h"
#include "datenbank/database.h"
#include "plattform/assets.h"
#include "plattform/documents_folder.h"
#include "plattform/plattform.h"
#include "screens/home/diensteinsatz_formular.h"
#include "screens/routen_tabelle.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QApplication& anwendung()
{
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// One user with n services, four employers and the standard pay rates.
void fuellen(const QString& ordner, int n)
{
    const QString pfad = QDir(ordner).filePath(QStringLiteral("tavikdienste.db"));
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
                               "('Gemeinde', '', '', '12', '', '', '', '', '', '', '', 0)"));
        PreparedStatement dienst = db.prepare(QStringLiteral(
            "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, "
            "km, bemerkung) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        const qint64 start = 1704067200000;
        for (int i = 0; i < n; ++i)
            dienst.execute({1, 1 + i % 4, 1 + i % 29, start + i * 3600000LL, start + i * 3600000LL + 5400000,
                            5400000, QStringLiteral("12"), QStringLiteral("Bemerkung")});
        dienst.release();
        tx.commit();
    }
    EntgeltDaten(pfad).addEntgelltList();
}

// "Speichern" on the home screen: the checks, the insert and the count read
// again, until the button shows the new number.
void BM_SpeichernUndAnzahl(benchmark::State& state)
{
    anwendung();
    QTemporaryDir dir;
    fuellen(dir.path(), int(state.range(0)));
    Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(dir.path()));
    RoutenTabelle::installieren();
    AlleDiensteSeite seite;
    seite.formular()->beginn()->setWert(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    seite.formular()->ende()->setWert(QDateTime(QDate(2025, 3, 15), QTime(11, 30)));
    const qint64 vorher = seite.anzahlDienste();
    for (auto _ : state) {
        if (!seite.speichern())
            state.SkipWithError("not stored");
    }
    if (seite.anzahlDienste() != vorher + qint64(state.iterations()))
        state.SkipWithError("the count did not follow");
}
BENCHMARK(BM_SpeichernUndAnzahl)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
