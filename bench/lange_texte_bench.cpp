// Every screen on a database where every text column of every row holds a
// megabyte of emoji: built, shown and painted once. The goal is one second a
// screen; Qt lays out a whole text before it elides it, so each place that
// shows a stored text hands on only a bounded prefix.

#include "bench_anwendung.h"
#include "datenbank/database.h"
#include "plattform/assets.h"
#include "plattform/documents_folder.h"
#include "plattform/plattform.h"
#include "screens/routen_tabelle.h"
#include "shell/routen_register.h"
#include "shell/seite.h"
#include "vars_und_consts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// One user, employer, pay rate and service, each text a megabyte long.
QTemporaryDir& langeTexte()
{
    static QTemporaryDir dir;
    static const bool gefuellt = [] {
        const QString lang = QString::fromUtf8("🎹🎶 Orgel ").repeated(1024 * 1024 / 14);
        Database db = Database::open(QDir(dir.path()).filePath(QStringLiteral("tavikdienste.db")));
        db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
        db.execute(QStringLiteral(
                       "INSERT INTO Benutzer (name, vorname, nachname, strasse, ort, chorleiter, organist, "
                       "pruefung, telefon, email, bemerkung, sonstiges, benutzer_default) VALUES "
                       "(?, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?, ?, 1)"),
                   {lang, lang, lang, lang, lang, lang, lang, lang, lang, lang});
        db.execute(QStringLiteral(
                       "INSERT INTO Gemeinde (name, strasse, ort, km, telefon, mobilfunk, email, taetigals, "
                       "vereinbarung, bemerkung, sonstiges, gemeindedefault) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                   {lang, lang, lang, lang, lang, lang, lang, lang, lang, lang, lang});
        db.execute(QStringLiteral(
                       "INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, entgeltDefault) "
                       "VALUES (?, ?, 1.0, 1)"),
                   {lang, lang});
        db.execute(
            QStringLiteral("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                           "stundenGenau, km, bemerkung) VALUES (1, 1, 1, 1704103200000, 1704106800000, "
                           "3600000, ?, ?)"),
            {lang, lang});
        return true;
    }();
    (void)gefuellt;
    return dir;
}

void BM_BildschirmMitLangenTexten(benchmark::State& state)
{
    anwendung();
    Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(langeTexte().path()));
    RoutenTabelle::installieren();
    if (state.range(0) >= RoutenRegister::alle().size()) {
        state.SkipWithError("no such route");
        return;
    }
    const RouteEintrag& eintrag = RoutenRegister::alle().at(state.range(0));
    state.SetLabel(eintrag.route.toStdString());
    gewaehlteBenutzerNr = 1;
    bearbeiteBenutzerNr = 1;
    bearbeiteGemeindeNr = 1;
    bearbeiteEntgeltNr = 1;
    bearbeiteDienstNr = 1;
    for (auto _ : state) {
        std::unique_ptr<Seite> seite(eintrag.erzeuge());
        seite->resize(1000, 800);
        seite->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(seite->grab());
    }
}
BENCHMARK(BM_BildschirmMitLangenTexten)->DenseRange(0, 16)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
