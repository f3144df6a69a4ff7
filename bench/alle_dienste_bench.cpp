#include "bausteine/datum_zeit_feld.h"
#include "bench_anwendung.h"
#include "bench_fuellung.h"
#include "daten/dienste_daten.h"
#include "daten/entgelt_daten.h"
#include "datenbank/database.h"
#include "plattform/assets.h"
#include "plattform/documents_folder.h"
#include "plattform/plattform.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/home/diensteinsatz_formular.h"
#include "screens/routen_tabelle.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// "Speichern" on the home screen: the checks, the insert and the count read
// again, until the button shows the new number.
void BM_SpeichernUndAnzahl(benchmark::State& state)
{
    anwendung();
    QTemporaryDir dir;
    fuelleBenchDatenbank(dir.path(), int(state.range(0)));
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

// The question before a twin is stored: the lookup as "Speichern" makes it,
// with its own connection, for a start that is stored (1) and one that is not (0).
void BM_ZwillingSuchen(benchmark::State& state)
{
    QTemporaryDir dir;
    const int anzahl = 100000;
    fuelleBenchDatenbank(dir.path(), anzahl);
    const QString pfad = QDir(dir.path()).filePath(QStringLiteral("tavikdienste.db"));
    // The service in the middle of the file, or one a minute after it.
    const qint64 mitte = 1704067200000 + qint64(anzahl / 2) * 3600000LL + (state.range(0) ? 0 : 60000);
    Dienst dienst;
    dienst.gemeindeNr = 1 + (anzahl / 2) % 4;
    dienst.entgeltNr = 1 + (anzahl / 2) % 29;
    dienst.datumVon = mitte;
    dienst.datumBis = mitte + 5400000;
    for (auto _ : state) {
        if (DiensteDaten(pfad).istErfasst(1, dienst) != bool(state.range(0)))
            state.SkipWithError("wrong answer");
    }
}
BENCHMARK(BM_ZwillingSuchen)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
