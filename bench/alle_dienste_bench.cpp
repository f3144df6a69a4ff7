#include "alle_dienste_seite.h"
#include "bausteine/datum_zeit_feld.h"
#include "bench_anwendung.h"
#include "bench_fuellung.h"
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

} // namespace
