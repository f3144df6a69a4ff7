// The year's overview on a database written from outside: the figures, the
// allowance in its three colours, the user without an hourly rate, the
// tables and their order, saving as CSV and PDF, and the way from the home
// screen.

#include "bausteine/seiten_menue.h"
#include "datei_lesen.h"
#include "daten/benutzer_daten.h"
#include "jahres_beispiel.h"
#include "jahresuebersicht/jahres_uebersicht.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/home/home_menues.h"
#include "screens/jahresuebersicht/jahresuebersicht_seite.h"
#include "screens/jahresuebersicht/monats_diagramm.h"
#include "screens/jahresuebersicht/zahl_kachel.h"
#include "shell/route_namen.h"
#include "tab_folge_lesen.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTableView>

class TestJahresuebersicht : public QObject {
    Q_OBJECT

private slots:
    // Runs before each slot and before each data row. The chosen user is a global that oeffne()
    // sets, so without the reset one test's user would still be chosen in the next.
    void init() { FensterUmgebung::globaleZuruecksetzen(); }
    void zeigtZahlenTabellenUndFahrten();
    void jahrWechselnMitBildTasten();
    void freibetragInDreiFarben_data();
    void freibetragInDreiFarben();
    void ohneStundensatzZumBenutzerformular();
    void sortierenHaeltSummenUndGesamt();
    void speichertCsvUndPdf();
    void fahrtkostenNurMitKilometersatz();
    void undarstellbarerWertZeigtStrichUndSpeichertNichts();
    void ohneDiensteLeererHinweis();
    void vomStartbildschirm();
    void perTastaturUndVorgelesen();
};

namespace {

// The page takes its user from the global and not from an argument, so the number has to be set
// before the route is opened. The database must be filled by then as well.
JahresuebersichtSeite* oeffne(FensterUmgebung& u, qint64 benutzer)
{
    gewaehlteBenutzerNr = benutzer;
    return u.oeffne<JahresuebersichtSeite>(Route::jahresuebersicht);
}

// Reads the display text of one column from top to bottom in the model's current order, so the
// result follows any sorting. An empty model gives an empty list, on which the callers' last()
// would not be allowed.
QStringList spalte(const QAbstractItemModel* m, int s)
{
    QStringList texte;
    for (int r = 0; r < m->rowCount(); ++r)
        texte << m->index(r, s).data().toString();
    return texte;
}

} // namespace

// The sample has 12 hours at 20 €, which makes 240 €. St. Marien contributes 60 € in January and
// 40 € in March, 100 € together, and Zum Guten Hirten the other 140 €.
void TestJahresuebersicht::zeigtZahlenTabellenUndFahrten()
{
    FensterUmgebung u;
    const auto b = JahresBeispiel::schreibe(u.datenbankPfad());
    auto* seite = oeffne(u, b.maxi);
    QVERIFY(seite);
    // The years stand newest first and the newest one is chosen on opening. The keyboard test
    // relies on this order.
    QCOMPARE(seite->jahrAuswahl()->count(), 2);
    QCOMPARE(seite->jahrAuswahl()->currentText(), QStringLiteral("2026"));
    QCOMPARE(seite->jahrAuswahl()->itemText(1), QStringLiteral("2025"));
    QCOMPARE(seite->zahl(JahresuebersichtSeite::Diensteinsaetze)->text(), QStringLiteral("5"));
    QCOMPARE(seite->zahl(JahresuebersichtSeite::Stunden)->text(), QStringLiteral("12,00"));
    QCOMPARE(seite->zahl(JahresuebersichtSeite::Verguetung)->text(), QStringLiteral("240,00 €"));
    // The trip whose kilometres read "ca. 5" adds nothing here: 12,5 from the first trip and 7,0
    // from the last already make 19,5.
    QCOMPARE(seite->zahl(JahresuebersichtSeite::Kilometer)->text(), QStringLiteral("19,5"));
    QVERIFY(seite->stundensatzButton()->isHidden());
    QCOMPARE(seite->freibetragText()->text(),
             QStringLiteral("240,00 € von 3.300,00 € Übungsleiterfreibetrag (geschätzt)"));
    QVERIFY(seite->ueberschrittenText()->isHidden());

    QCOMPARE(seite->diagramm()->reihen(), (QStringList{"St. Marien", "Zum Guten Hirten"}));
    // One value per month starting with January, in euros. February has no service at St. Marien
    // but keeps its place with 0, so that a position in the list can stand for a month.
    QCOMPARE(seite->diagramm()->werte(0).mid(0, 3), (QList<double>{60.0, 0.0, 40.0}));

    const QAbstractItemModel* monate = seite->monatsTabelle()->model();
    // The tester checks the model's consistency at once and again on its signals, and reports
    // breaches as test failures. Its constructor takes a non-const pointer, hence the cast.
    QAbstractItemModelTester pruefer(const_cast<QAbstractItemModel*>(monate),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Each employer's months are followed by a sum row, first St. Marien and then Zum Guten
    // Hirten. The closing row covers all employers, so its month cell is empty.
    QCOMPARE(spalte(monate, 1),
             (QStringList{"Januar", "März", "Summe", "Januar", "Februar", "Dezember", "Summe", ""}));
    QCOMPARE(spalte(monate, 0).last(), QStringLiteral("Gesamt"));
    QCOMPARE(spalte(monate, 4).last(), QStringLiteral("240,00 €"));

    const QAbstractItemModel* fahrten = seite->fahrtenTabelle()->model();
    QCOMPARE(fahrten->rowCount(), 5);
    // A kilometre entry that is no number is shown as it was entered, in quotes with a warning
    // sign, and the tooltip must explain it. The cell stays readable although the entry counts as
    // 0.
    QCOMPARE(fahrten->index(1, 3).data().toString(), QStringLiteral("„ca. 5“ ⚠"));
    QVERIFY(!fahrten->index(1, 3).data(Qt::ToolTipRole).toString().isEmpty());
    QCOMPARE(fahrten->index(4, 3).data().toString(), QStringLiteral("7,0"));
    QCOMPARE(seite->fahrtenHinweis()->text(),
             QStringLiteral("1 Kilometerangabe ist keine Zahl und zählt 0."));
    // No employer has a km rate: no travel costs anywhere.
    QVERIFY(seite->zahl(JahresuebersichtSeite::Fahrtkosten)->parentWidget()->isHidden());
    QVERIFY(seite->monatsTabelle()->isColumnHidden(6));
    QVERIFY(seite->fahrtenTabelle()->isColumnHidden(4));
}

// St. Marien pays 0,30 € a km both ways: the tile, the employer table and
// the trips show the euros beside the km; the services go out as CSV.
void TestJahresuebersicht::fahrtkostenNurMitKilometersatz()
{
    FensterUmgebung u;
    const auto b = JahresBeispiel::schreibe(u.datenbankPfad());
    // The rate has to be stored before the page opens. The first trip is 12,5 km, so both ways
    // give 12,5 × 2 × 0,30 € = 7,50 €.
    u.db().execute(QStringLiteral("INSERT INTO GemeindeFahrtkosten VALUES (?, 0.3, 1)"), {b.marien});
    auto* seite = oeffne(u, b.maxi);
    // isVisible() is true only if every parent is visible too, so this one check on the label
    // covers the tile around it.
    QVERIFY(seite->zahl(JahresuebersichtSeite::Fahrtkosten)->isVisible());
    QCOMPARE(seite->zahl(JahresuebersichtSeite::Fahrtkosten)->text(), QStringLiteral("7,50 €"));
    QVERIFY(!seite->monatsTabelle()->isColumnHidden(6));
    const QAbstractItemModel* monate = seite->monatsTabelle()->model();
    QCOMPARE(monate->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Fahrtkosten"));
    // St. Marien's January carries the whole 7,50 €, and March, its sum row and the total follow
    // from it. In this table an employer without a rate shows 0,00 €, while the trips table leaves
    // the cell empty.
    QCOMPARE(spalte(monate, 6),
             (QStringList{"7,50 €", "0,00 €", "7,50 €", "0,00 €", "0,00 €", "0,00 €", "0,00 €", "7,50 €"}));
    const QAbstractItemModel* fahrten = seite->fahrtenTabelle()->model();
    QCOMPARE(fahrten->index(0, 4).data().toString(), QStringLiteral("7,50 €"));
    QCOMPARE(fahrten->index(1, 4).data().toString(), QString()); // Zum Guten Hirten has no rate

    const QString csv = QDir(u.platform.documentsPath()).filePath(QStringLiteral("dienste.csv"));
    u.platform.saveFileDialog().setNextFileName(csv);
    QTest::mouseClick(seite->findChild<QPushButton*>(QStringLiteral("diensteCsvSpeichern")), Qt::LeftButton);
    QCOMPARE(u.platform.saveFileDialog().lastProposedName, QStringLiteral("dienste_2026.csv"));
    QCOMPARE(u.meldung(), QStringLiteral("CSV-Datei in ") + QDir::toNativeSeparators(csv) +
                              QStringLiteral(" gespeichert."));
    // The file begins with the UTF-8 byte order mark. The literal is split because a hex escape
    // takes in every hex digit that follows: joined up, the D of "Datum" would become part of
    // \xBF.
    QVERIFY(lies(csv).startsWith("\xEF\xBB\xBF"
                                 "Datum;Beginn;Ende;"));
}

// Page Down moves down the list, which means to an older year, and Page Up moves back. Each step
// must reload the figures as well as the text of the selection.
void TestJahresuebersicht::jahrWechselnMitBildTasten()
{
    FensterUmgebung u;
    const auto b = JahresBeispiel::schreibe(u.datenbankPfad());
    auto* seite = oeffne(u, b.maxi);
    seite->jahrAuswahl()->setFocus();
    QTest::keyClick(seite->jahrAuswahl(), Qt::Key_PageDown);
    QCOMPARE(seite->uebersicht()->jahr, 2025);
    QCOMPARE(seite->jahrAuswahl()->currentText(), QStringLiteral("2025"));
    QCOMPARE(seite->zahl(JahresuebersichtSeite::Diensteinsaetze)->text(), QStringLiteral("1"));
    // The allowance belongs to the year: 3.000 € in 2025 against 3.300 € in 2026. An amount
    // compared with the wrong year's limit would fail here.
    QCOMPARE(seite->freibetragText()->text(),
             QStringLiteral("60,00 € von 3.000,00 € Übungsleiterfreibetrag (geschätzt)"));
    QTest::keyClick(seite->jahrAuswahl(), Qt::Key_PageDown); // no older year: stays
    QCOMPARE(seite->uebersicht()->jahr, 2025);
    QTest::keyClick(seite->jahrAuswahl(), Qt::Key_PageUp);
    QCOMPARE(seite->uebersicht()->jahr, 2026);
}

// The column names and types must match the QFETCH lines of the slot below. With 12 hours in the
// sample, each rate is chosen for the yearly sum it gives.
void TestJahresuebersicht::freibetragInDreiFarben_data()
{
    QTest::addColumn<double>("satz");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("ueber");
    QTest::newRow("unter 90 %") << 20.0 << "gruen"
                                << "";
    QTest::newRow("über 90 %") << 250.0 << "bernstein"
                               << ""; // 3.000 of 3.300
    // 275 € × 12 is exactly 3.300 €. Reaching the allowance is still amber; red begins only above
    // it.
    QTest::newRow("genau 100 %") << 275.0 << "bernstein"
                                 << "";
    // 286,6666666 € × 12 gives 3.439,9999992 €, which rounds to 3.440,00 € and so lies 140,00 €
    // over the limit.
    QTest::newRow("über 100 %") << 286.6666666 << "rot"
                                << "Der Freibetrag ist um 140,00 € überschritten.";
}

void TestJahresuebersicht::freibetragInDreiFarben()
{
    QFETCH(double, satz);
    QFETCH(QString, stufe);
    QFETCH(QString, ueber);
    FensterUmgebung u;
    // The second argument replaces the hourly rate in the sample, while the hours stay at 12.
    const auto b = JahresBeispiel::schreibe(u.datenbankPfad(), satz);
    auto* seite = oeffne(u, b.maxi);
    QCOMPARE(seite->freibetragBalken()->property("stufe").toString(), stufe);
    QCOMPARE(seite->ueberschrittenText()->text(), ueber);
    QCOMPARE(seite->ueberschrittenText()->isHidden(), ueber.isEmpty());
    // The bar counts in thousandths of the allowance, rounded to the nearest and capped at 1000.
    // At 20 € that is 240 / 3300 × 1000 = 72,7, so 73; at 286,67 € the 1042 is cut to 1000.
    QCOMPARE(seite->freibetragBalken()->value(), std::min(1000, int(12 * satz / 3300.0 * 1000 + 0.5)));
}

// Without a rate there is no pay to hold against the allowance, so the bar gives way to a text and
// a button leads to the user's form. The second half follows that button and comes back with a
// rate.
void TestJahresuebersicht::ohneStundensatzZumBenutzerformular()
{
    FensterUmgebung u;
    const auto b = JahresBeispiel::schreibe(u.datenbankPfad());
    auto* seite = oeffne(u, b.moritz);
    QCOMPARE(seite->zahl(JahresuebersichtSeite::Verguetung)->text(),
             QStringLiteral("Kein Stundensatz hinterlegt"));
    QVERIFY(!seite->stundensatzButton()->isHidden());
    QVERIFY(seite->freibetragBalken()->isHidden());
    QVERIFY(seite->freibetragText()->text().startsWith(QStringLiteral("Ohne Stundensatz")));
    // The short dash means that no rate is stored. The long dash, tested further down, stands for
    // a value that cannot be shown, so the two must not be swapped.
    QCOMPARE(spalte(seite->monatsTabelle()->model(), 4).last(), QStringLiteral("–"));

    QTest::mouseClick(seite->stundensatzButton(), Qt::LeftButton);
    QCOMPARE(u.navigator.oberste()->route(), Route::benutzerBearbeiten);
    // The form learns which user to edit from this global, so it has to hold the user whose
    // overview was open.
    QCOMPARE(bearbeiteBenutzerNr, b.moritz);
    // The rate entered there shows on the way back.
    BenutzerDaten benutzer(u.datenbankPfad());
    // The rate is written through the data class, in place of typing it into the form. Loading the
    // whole record first keeps the user's other fields as they are when it is written back.
    Benutzer moritz = *benutzer.lade(b.moritz);
    moritz.stundensatz = 25.0;
    QVERIFY(benutzer.aktualisiere(b.moritz, moritz));
    u.navigator.oberste()->schliessen();
    // It is the same page object as before, so the new figure must come from a reload on return
    // and not from a newly built page. Moritz has 2 hours in the year: 2 × 25 € = 50 €.
    QCOMPARE(u.navigator.oberste(), seite);
    QCOMPARE(seite->zahl(JahresuebersichtSeite::Verguetung)->text(), QStringLiteral("50,00 €"));
    QVERIFY(seite->stundensatzButton()->isHidden());
}

// Sorting works on two levels: employers by their total, then months within an employer. The sum
// rows and the closing row keep their places whichever way the column is sorted.
void TestJahresuebersicht::sortierenHaeltSummenUndGesamt()
{
    FensterUmgebung u;
    const auto b = JahresBeispiel::schreibe(u.datenbankPfad());
    auto* seite = oeffne(u, b.maxi);
    QTableView* tabelle = seite->monatsTabelle();
    tabelle->sortByColumn(4, Qt::DescendingOrder); // Vergütung
    const QAbstractItemModel* m = tabelle->model();
    // Zum Guten Hirten (140 €) before St. Marien (100 €); months by amount, their sum below them.
    QCOMPARE(spalte(m, 0),
             (QStringList{"Zum Guten Hirten", "Zum Guten Hirten", "Zum Guten Hirten", "Zum Guten Hirten",
                          "St. Marien", "St. Marien", "St. Marien", "Gesamt"}));
    // January and February at Zum Guten Hirten keep the same order here and in the ascending list
    // below. Their amounts are equal, and equal months stay in calendar order.
    QCOMPARE(spalte(m, 1),
             (QStringList{"Dezember", "Januar", "Februar", "Summe", "Januar", "März", "Summe", ""}));
    tabelle->sortByColumn(4, Qt::AscendingOrder);
    QCOMPARE(spalte(m, 1),
             (QStringList{"März", "Januar", "Summe", "Januar", "Februar", "Dezember", "Summe", ""}));
}

void TestJahresuebersicht::speichertCsvUndPdf()
{
    FensterUmgebung u;
    const auto b = JahresBeispiel::schreibe(u.datenbankPfad());
    auto* seite = oeffne(u, b.maxi);
    const QString csv = QDir(u.platform.documentsPath()).filePath(QStringLiteral("jahr.csv"));
    u.platform.saveFileDialog().setNextFileName(csv);
    QTest::mouseClick(seite->findChild<QPushButton*>(QStringLiteral("csvSpeichern")), Qt::LeftButton);
    QCOMPARE(u.platform.saveFileDialog().lastProposedName, QStringLiteral("jahresuebersicht_2026.csv"));
    QCOMPARE(u.meldung(), QStringLiteral("CSV-Datei in ") + QDir::toNativeSeparators(csv) +
                              QStringLiteral(" gespeichert."));
    // Split after the byte order mark for the same reason as in the services file: the D of
    // "Dienstgeber" is a hex digit.
    QVERIFY(lies(csv).startsWith("\xEF\xBB\xBF"
                                 "Dienstgeber;Monat;"));

    const QString pdf = QDir(u.platform.documentsPath()).filePath(QStringLiteral("jahr.pdf"));
    u.platform.saveFileDialog().setNextFileName(pdf);
    QTest::mouseClick(seite->findChild<QPushButton*>(QStringLiteral("pdfSpeichern")), Qt::LeftButton);
    QCOMPARE(u.meldung(), QStringLiteral("PDF-Datei in ") + QDir::toNativeSeparators(pdf) +
                              QStringLiteral(" gespeichert."));
    QVERIFY(lies(pdf).startsWith("%PDF"));

    // The name given before was used up by the first PDF. With no new one the dialog counts as
    // cancelled, and the page must say so.
    QTest::mouseClick(seite->findChild<QPushButton*>(QStringLiteral("pdfSpeichern")), Qt::LeftButton);
    QCOMPARE(u.meldung(), QStringLiteral("Abbruch"));
}

// A stored hourly rate of 1e19: the figures it makes show "—" with a note,
// the chart shows the hours instead, and neither document is saved.
void TestJahresuebersicht::undarstellbarerWertZeigtStrichUndSpeichertNichts()
{
    FensterUmgebung u;
    const auto b = JahresBeispiel::schreibe(u.datenbankPfad(), 1e19);
    auto* seite = oeffne(u, b.maxi);
    QVERIFY(seite);
    QCOMPARE(seite->zahl(JahresuebersichtSeite::Verguetung)->text(), QStringLiteral("—"));
    QCOMPARE(seite->zahl(JahresuebersichtSeite::Stunden)->text(), QStringLiteral("12,00"));
    QVERIFY(!seite->undarstellbarHinweis()->isHidden());
    QVERIFY(seite->undarstellbarHinweis()->text().startsWith(QStringLiteral("„—“ steht für einen Wert")));
    QVERIFY(seite->ueberschrittenText()->isHidden());
    // These are hours now: 3 in January and 2 in March, which at 20 € were the 60 € and 40 € of
    // the first test.
    QCOMPARE(seite->diagramm()->werte(0).mid(0, 3), (QList<double>{3.0, 0.0, 2.0}));
    QCOMPARE(spalte(seite->monatsTabelle()->model(), 4).last(), QStringLiteral("—"));

    // Both buttons get a valid file name, so the refusal can come only from the figures. The file
    // must not exist afterwards, not even empty or half written.
    for (const char* knopf : {"csvSpeichern", "pdfSpeichern"}) {
        const QString datei = QDir(u.platform.documentsPath()).filePath(QStringLiteral("jahr"));
        u.platform.saveFileDialog().setNextFileName(datei);
        QTest::mouseClick(seite->findChild<QPushButton*>(QLatin1String(knopf)), Qt::LeftButton);
        QVERIFY2(
            u.meldung().contains(QStringLiteral("lässt sich die Vergütung des ganzen Jahres nicht als Zahl "
                                                "darstellen")),
            qPrintable(u.meldung()));
        QVERIFY(!QFile::exists(datei));
    }
}

// A user without a single service has no year to show: uebersicht() is null, so code using it has
// to check first. The tabs give way to the hint and saving as PDF is disabled.
void TestJahresuebersicht::ohneDiensteLeererHinweis()
{
    FensterUmgebung u;
    const qint64 anna = u.benutzer(QStringLiteral("Anna"));
    auto* seite = oeffne(u, anna);
    QVERIFY(!seite->findChild<QLabel*>(QStringLiteral("leerText"))->isHidden());
    QVERIFY(seite->reiter()->isHidden());
    QVERIFY(!seite->findChild<QPushButton*>(QStringLiteral("pdfSpeichern"))->isEnabled());
    QVERIFY(!seite->uebersicht());
}

void TestJahresuebersicht::vomStartbildschirm()
{
    FensterUmgebung u;
    auto* home = qobject_cast<AlleDiensteSeite*>(u.navigator.oberste());
    QVERIFY(home);
    // The first way in is the shortcut Ctrl+J, the second the start menu. Both must lead to the
    // same route.
    QTest::keyClick(home, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(u.navigator.oberste()->route(), Route::jahresuebersicht);
    // "Jahresübersicht" has 15 letters. Only these are compared, which leaves the title free to
    // carry more text after them.
    QCOMPARE(u.navigator.oberste()->titel().left(15), QStringLiteral("Jahresübersicht"));
    u.navigator.oberste()->zurueck();
    home->startMenue()->oeffnen();
    // The menu's signal is sent directly in place of a click on the entry. Choosing an entry must
    // also close the menu, which the last check covers.
    emit home->startMenue()->gewaehlt(HomeMenues::Jahresuebersicht);
    QCOMPARE(u.navigator.oberste()->route(), Route::jahresuebersicht);
    QVERIFY(!home->startMenue()->istOffen());
}

// The moc output needs the full class declaration, so it is included after the class. The slot
// defined below it is still found, because its declaration is already known.
QTEST_MAIN(TestJahresuebersicht)
#include "test_jahresuebersicht.moc"

// Tab reaches every control and leaves the tables; the figures are read with
// their titles; the chart is read as its months with their sums.
void TestJahresuebersicht::perTastaturUndVorgelesen()
{
    FensterUmgebung u;
    const auto b = JahresBeispiel::schreibe(u.datenbankPfad());
    auto* seite = oeffne(u, b.maxi);
    // Finds a control by its object name. A name that is not found gives a null pointer, which
    // then shows up as a difference in the compared list.
    const auto knopf = [seite](const char* name) { return seite->findChild<QWidget*>(QLatin1String(name)); };
    // The round starts and ends at the year selection, which proves that the focus comes full
    // circle. The travel costs tile is missing because no employer has a kilometre rate here and
    // hidden controls take no focus. The back button lies outside the page, so it is looked up
    // from the parent.
    const QList<QWidget*> ueberblick{
        seite->jahrAuswahl(),
        knopf("csvSpeichern"),
        knopf("diensteCsvSpeichern"),
        knopf("pdfSpeichern"),
        seite->reiter()->tabBar(),
        seite->kachel(JahresuebersichtSeite::Diensteinsaetze),
        seite->kachel(JahresuebersichtSeite::Stunden),
        seite->kachel(JahresuebersichtSeite::Verguetung),
        seite->kachel(JahresuebersichtSeite::Kilometer),
        seite->diagramm(),
        seite->parentWidget()->findChild<QWidget*>(QStringLiteral("zurueckButton")),
        seite->jahrAuswahl()};
    QCOMPARE(tabFolge(seite->jahrAuswahl(), int(ueberblick.size())), ueberblick);

    // Inside a table the arrows move; Tab goes on.
    seite->reiter()->setCurrentIndex(1);
    // The table's tab has to be in front before this, since a widget on a hidden tab cannot take
    // the focus yet.
    QTableView* tabelle = seite->monatsTabelle();
    tabelle->setFocus(Qt::TabFocusReason);
    tabelle->setCurrentIndex(tabelle->model()->index(0, 0));
    QTest::keyClick(tabelle, Qt::Key_Right);
    QCOMPARE(tabelle->currentIndex().column(), 1);
    QTest::keyClick(tabelle, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != tabelle);
    seite->reiter()->setCurrentIndex(0);

    // Asks for the name a screen reader would speak. The object must have an accessible interface,
    // as the result is used without a check.
    const auto name = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
    };
    QCOMPARE(name(seite->kachel(JahresuebersichtSeite::Diensteinsaetze)),
             QStringLiteral("Diensteinsätze: 5"));
    QCOMPARE(name(seite->kachel(JahresuebersichtSeite::Verguetung)), QStringLiteral("Vergütung: 240,00 €"));
    QVERIFY(QAccessible::queryAccessibleInterface(seite->kachel(JahresuebersichtSeite::Verguetung))
                ->text(QAccessible::Description)
                .contains(QStringLiteral("Übungsleiterfreibetrag")));

    MonatsDiagramm* diagramm = seite->diagramm();
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(diagramm);
    QCOMPARE(liste->role(), QAccessible::List);
    // One entry for each month, including those without a service.
    QCOMPARE(liste->childCount(), 12);
    diagramm->setFocus(Qt::TabFocusReason);
    QTest::keyClick(diagramm, Qt::Key_End);
    QTest::keyClick(diagramm, Qt::Key_Left);
    // Months count from 0: End goes to December, which is 11, and Left to November, which is 10.
    // Home and two steps to the right then reach March, which is 2.
    QCOMPARE(diagramm->monat(), 10);
    QTest::keyClick(diagramm, Qt::Key_Home);
    QTest::keyClick(diagramm, Qt::Key_Right);
    QTest::keyClick(diagramm, Qt::Key_Right);
    QAccessibleInterface* maerz = liste->focusChild();
    QVERIFY(maerz);
    QCOMPARE(liste->indexOfChild(maerz), 2);
    QCOMPARE(maerz->role(), QAccessible::ListItem);
    // The name gives the month's sums over all employers and the description splits them by
    // employer. In March only St. Marien has a service, so both show the same figures.
    QCOMPARE(maerz->text(QAccessible::Name), QStringLiteral("März: 1 Diensteinsatz, 2,00 Stunden, 40,00 €"));
    QCOMPARE(maerz->text(QAccessible::Description),
             QStringLiteral("St. Marien: 1 Diensteinsatz, 2,00 Stunden, 40,00 €"));
    QVERIFY(maerz->state().focused);
    // The month's place on the screen lies inside the chart.
    QVERIFY(QRect(diagramm->mapToGlobal(QPoint()), diagramm->size()).contains(maerz->rect()));
}
