#include "daten/dienste_daten.h"
#include "datenbank/database.h"
#include "plattform/assets.h"
#include "plattform/documents_folder.h"
#include "plattform/plattform.h"
#include "screens/dienste/alle_dienste_list.h"
#include "screens/dienste/dienste_ansicht.h"
#include "screens/dienste/dienste_modell.h"
#include "vars_und_consts.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sys/resource.h>
#include <vector>

// The service list as the user meets it: one user with many services, the
// screen opened, searched and scrolled in an offscreen window.
namespace {

QApplication& anwendung()
{
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A documents folder holding a database with one user's services at twenty
// employers and eight pay rates, as a file of decades would look.
class Bestand {
public:
    explicit Bestand(int dienste)
    {
        anwendung();
        Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(m_dir.path()));
        Database db = Database::open(datenbank());
        db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
        Transaction tx(db);
        db.execute(QStringLiteral("INSERT INTO Benutzer (name) VALUES ('Maria Huber')"));
        for (int g = 0; g < 20; ++g)
            db.execute(QStringLiteral("INSERT INTO Gemeinde (name, km) VALUES (?, '12,5')"),
                       {QStringLiteral("Ev.-Luth. Kirchengemeinde St. Nikolai %1").arg(g + 1)});
        const char* gruppen[] = {"A", "B", "C", "D", "D", "D", "I", "V"};
        for (int i = 0; i < 8; ++i)
            db.execute(QStringLiteral("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor) "
                                      "VALUES (?, ?, 2.0)"),
                       {QString::fromLatin1(gruppen[i]), QStringLiteral("Hauptgottesdienst Art %1").arg(i)});
        PreparedStatement insert =
            db.prepare(QStringLiteral("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, "
                                      "datum_bis, stundenGenau, km, "
                                      "bemerkung) VALUES (1, ?, ?, ?, ?, 5400000, '12', '')"));
        const qint64 start = 1104537600000; // 2005
        for (int i = 0; i < dienste; ++i)
            insert.execute({1 + i % 20, 1 + i % 8, start + i * 86400000LL, start + i * 86400000LL + 5400000});
        insert.release();
        tx.commit();
        gewaehlteBenutzerNr = 1;
    }

private:
    QTemporaryDir m_dir;
};

// What the window shows, drawn as a frame would be.
void zeichne(QWidget* seite, QImage& bild)
{
    seite->render(&bild);
    benchmark::DoNotOptimize(bild.constBits());
}

// The window stays, as the main window does; each screen opens inside it.
QWidget& fenster(const QSize& groesse)
{
    static QWidget f;
    if (f.size() != groesse)
        f.resize(groesse);
    f.show();
    return f;
}

std::unique_ptr<AlleDiensteList> geoeffnet(QImage& bild)
{
    auto seite = std::make_unique<AlleDiensteList>(&fenster(bild.size()));
    seite->setGeometry(QRect(QPoint(), bild.size()));
    seite->show();
    zeichne(seite.get(), bild);
    return seite;
}

// From the route opened to the first frame: the query, the rows, the layout
// and the painting of the cards on screen.
void BM_DiensteListeOeffnen(benchmark::State& state)
{
    Bestand bestand(int(state.range(0)));
    QImage bild(1100, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto seite = geoeffnet(bild);
        state.PauseTiming();
        seite.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DiensteListeOeffnen)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The parts of opening: the list query alone, and the rows into the model.
void BM_DiensteListeAbfrage(benchmark::State& state)
{
    Bestand bestand(int(state.range(0)));
    for (auto _ : state) {
        const QList<DienstListenZeile> zeilen = DiensteDaten(datenbank()).diensteListe(1);
        benchmark::DoNotOptimize(zeilen.size());
    }
}
BENCHMARK(BM_DiensteListeAbfrage)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DiensteModellFuellen(benchmark::State& state)
{
    Bestand bestand(int(state.range(0)));
    const QList<DienstListenZeile> zeilen = DiensteDaten(datenbank()).diensteListe(1);
    DiensteModell modell;
    for (auto _ : state)
        modell.setzeZeilen(zeilen);
}
BENCHMARK(BM_DiensteModellFuellen)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The screen built, without being shown or painted.
void BM_DiensteListeBauen(benchmark::State& state)
{
    Bestand bestand(int(state.range(0)));
    for (auto _ : state) {
        AlleDiensteList seite;
        benchmark::DoNotOptimize(seite.ansicht()->model()->rowCount());
    }
}
BENCHMARK(BM_DiensteListeBauen)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One keystroke in the search field up to the repainted list; the texts
// alternate so that every keystroke changes what is shown.
void BM_DiensteFilterTastendruck(benchmark::State& state)
{
    Bestand bestand(int(state.range(0)));
    QImage bild(1100, 720, QImage::Format_ARGB32_Premultiplied);
    auto seite = geoeffnet(bild);
    const QString texte[] = {QStringLiteral("nikolai 1"), QStringLiteral("nikolai 12"),
                             QStringLiteral("nikolai"), QStringLiteral("nikolai 1")};
    int i = 0;
    for (auto _ : state) {
        seite->suchfeld()->setText(texte[i++ % 4]);
        zeichne(seite.get(), bild);
    }
    state.counters["gezeigt"] = double(seite->ansicht()->model()->rowCount());
}
BENCHMARK(BM_DiensteFilterTastendruck)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Page by page from the first card to the last; the slowest frame counts.
void BM_DiensteScrollen(benchmark::State& state)
{
    Bestand bestand(int(state.range(0)));
    QImage bild(1100, 720, QImage::Format_ARGB32_Premultiplied);
    auto seite = geoeffnet(bild);
    QScrollBar* leiste = seite->ansicht()->verticalScrollBar();
    double langsamsterMs = 0;
    double summeMs = 0;
    qint64 bilder = 0;
    std::vector<double> dauern;
    for (auto _ : state) {
        for (int wert = 0; wert <= leiste->maximum(); wert += leiste->pageStep()) {
            const auto von = std::chrono::steady_clock::now();
            leiste->setValue(wert);
            zeichne(seite->ansicht()->viewport(), bild);
            const std::chrono::duration<double, std::milli> dauer = std::chrono::steady_clock::now() - von;
            langsamsterMs = std::max(langsamsterMs, dauer.count());
            summeMs += dauer.count();
            dauern.push_back(dauer.count());
            ++bilder;
        }
    }
    state.counters["bilder"] = double(bilder);
    state.counters["langsamstes_bild_ms"] = langsamsterMs;
    state.counters["mittleres_bild_ms"] = bilder ? summeMs / double(bilder) : 0.0;
    // On a shared machine the slowest frame is often the scheduler's; the
    // 99th percentile shows what the list itself needs.
    if (!dauern.empty()) {
        std::sort(dauern.begin(), dauern.end());
        state.counters["p99_bild_ms"] = dauern[dauern.size() * 99 / 100];
    }
}
BENCHMARK(BM_DiensteScrollen)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Peak resident memory of the whole program with the list open; run it on
// its own (--benchmark_filter=BM_DiensteSpeicher), since the peak is the
// process's.
void BM_DiensteSpeicher(benchmark::State& state)
{
    Bestand bestand(int(state.range(0)));
    QImage bild(1100, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto seite = geoeffnet(bild);
        benchmark::DoNotOptimize(seite->ansicht()->model()->rowCount());
    }
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    state.counters["spitze_mb"] = double(nutzung.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_DiensteSpeicher)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
