/*
 * Drives the PDF and the Excel export screen in a real window with simulated keys and clicks, then
 * checks the screen's state and the files it wrote. A test builds its own FensterUmgebung, lets a
 * fixture struct fill the database, and opens a screen through oeffneWieNeu() or oeffne(), which
 * first set the global gewaehlteBenutzerNr. The save dialog is scripted: a test that wants a file
 * sets its name before it triggers the export, and afterwards reads the dialog's counter and the
 * message bar. Contents are read back with pdftotext and with Python's openpyxl, so both tools
 * have to be installed.
 */
#include "bausteine/datum_text.h"
#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/symbol_button.h"
#include "screens/dienste/dienste_modell.h"
#include "screens/export/excel_export_seite.h"
#include "screens/export/export_seite.h"
#include "screens/export/pdf_ostelbing_export_seite.h"
#include "shell/route_namen.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// One user with services at two employers in spring 2024, and one without any.
struct Bestand {
    // Row numbers of the two users and the two employers, as the environment hands them back; the
    // tests pass them on to open a screen for one user.
    qint64 anna = 0;
    qint64 ohne = 0;
    qint64 peter = 0;
    qint64 hilf = 0;

    // Writes to the database as it is constructed, so it has to exist before the screen is opened.
    // The dates are fixed, so periods typed as digits hit or miss them whatever today's date is.
    explicit Bestand(TestUmgebung& u)
    {
        // Anna gets a street and a town because the screen and cell A1 of the workbook are both
        // compared with her full three-line address.
        anna = u.benutzer(QStringLiteral("Anna Orgel"), QStringLiteral("Kirchweg 3"),
                          QStringLiteral("12345 Tavik"));
        ohne = u.benutzer(QStringLiteral("Ohne Dienste"));
        peter = u.gemeinde(QStringLiteral("St. Peter"), QStringLiteral("12"));
        hilf = u.gemeinde(QStringLiteral("Maria-Hilf"), QStringLiteral("4"));
        const qint64 a =
            u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst mit Abendmahl"), 3.0);
        // St. Peter's service lies before 1 April 2024 and Maria-Hilf's after it, so a lower bound
        // on that day drops the first and keeps the second.
        u.dienst(anna, peter, a, QDateTime(QDate(2024, 3, 10), QTime(10, 0)),
                 QDateTime(QDate(2024, 3, 10), QTime(11, 0)));
        u.dienst(anna, hilf, a, QDateTime(QDate(2024, 4, 14), QTime(9, 30)),
                 QDateTime(QDate(2024, 4, 14), QTime(10, 30)));
    }
};

// The screen as it opens: last month's period, its employers ticked.
ExportSeite* oeffneWieNeu(FensterUmgebung& u, const QString& route, qint64 benutzer)
{
    // The route carries no user, so the choice reaches the screen through this global. Set after
    // opening, it would come too late.
    gewaehlteBenutzerNr = benutzer;
    auto* seite = u.oeffne<ExportSeite>(route);
    // Lets the event loop run once, so that events posted while the screen opened are handled
    // before a test looks at widgets or focus.
    if (seite)
        QTest::qWait(0);
    return seite;
}

// The screen with both period fields emptied and nothing ticked, for the
// cases that set period and ticks themselves.
ExportSeite* oeffne(FensterUmgebung& u, const QString& route, qint64 benutzer)
{
    ExportSeite* seite = oeffneWieNeu(u, route, benutzer);
    if (seite) {
        // The period has to be emptied before the ticks. Until someone ticks by hand, a new period
        // sets the ticks anew, so ticks cleared first could come back.
        seite->setzeZeitraum({});
        for (int i = 0; i < seite->gemeindeAuswahl().size(); ++i)
            seite->setzeHaken(i, false);
    }
    return seite;
}

QCheckBox* haken(ExportSeite* seite, int zeile)
{
    // The row is the same index as in gemeindeAuswahl() and excelGemeindeList(). A row that does
    // not exist, such as -1 from zeileVon(), gives null, and most callers use the result
    // unchecked.
    return seite->findChild<QCheckBox*>(QStringLiteral("gemeinde_%1").arg(zeile));
}

QLabel* name(ExportSeite* seite, int zeile)
{
    // The name is a label of its own beside the box, not the box's text, which is why the tests
    // click the two separately.
    return seite->findChild<QLabel*>(QStringLiteral("gemeindeName_%1").arg(zeile));
}

QPushButton* exportButton(ExportSeite* seite)
{
    // Null while the screen shows nothing but its "no data" message; the tests for an empty user
    // and for a failed load rely on that.
    return seite->findChild<QPushButton*>(QStringLiteral("exportButton"));
}

// The field is picked by its object name, "exportAb" for the start of the period or "exportBis"
// for its end.
DatumZeitFeld* datum(ExportSeite* seite, const char* feld)
{
    return seite->findChild<DatumZeitFeld*>(QLatin1String(feld));
}

// Types "tt.mm.jjjj hh:mm" as digits, as a user does, and leaves the field.
void tippe(DatumZeitFeld* feld, const QString& ziffern)
{
    // Digits are enough because the field puts in the separators: "010120240000" reads "01.01.2024
    // 00:00". Nothing is cleared first, so a field that already holds a value must be emptied by
    // the caller. The closing Tab matters too: on leaving, the field turns the digits into a date
    // in words.
    feld->eingabe()->setFocus();
    QTest::keyClicks(feld->eingabe(), ziffern);
    QTest::keyClick(feld->eingabe(), Qt::Key_Tab);
}

int zeileVon(ExportSeite* seite, const QString& gemeinde)
{
    // Looks the row up by name so that the tests need not assume an order of the employers. The
    // comparison is exact, and an unknown name gives -1.
    for (int i = 0; i < seite->excelGemeindeList().size(); ++i)
        if (seite->excelGemeindeList()[i] == gemeinde)
            return i;
    return -1;
}

QString pdfText(const QString& pfad)
{
    // Waits up to a minute for pdftotext, which writes to standard output because of the "-". If
    // the tool cannot be started the text is empty, and a check that something is absent would
    // then pass for nothing; pair such a check with one for text that must be there.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every non-empty cell of the workbook as "A5=St. Peter", each sheet headed by
// "#name", as openpyxl reads it.
QStringList xlsxZellen(const QString& pfad)
{
    // Line breaks inside a cell become "|", because the output is split into one entry per line:
    // the address in A1 comes back as "A1=Anna Orgel|Kirchweg 3|12345 Tavik". The doubled
    // backslash keeps the escape for Python instead of breaking the script's line.
    const QString skript =
        QStringLiteral("import sys, openpyxl\n"
                       "wb = openpyxl.load_workbook(sys.argv[1])\n"
                       "for ws in wb.worksheets:\n"
                       "    print('#' + ws.title)\n"
                       "    for row in ws.iter_rows():\n"
                       "        for c in row:\n"
                       "            if c.value not in (None, ''):\n"
                       "                print(c.coordinate + '=' + str(c.value).replace('\\n', '|'))\n");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), skript, pfad});
    p.waitForFinished(60000);
    // Dropping empty parts removes the one after the last line break. If Python or openpyxl fails,
    // nothing is printed and the list is empty, so a check that a cell is missing says little
    // without one for a cell that is present.
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QPushButton* meldungsAktion(FensterUmgebung& u)
{
    // The button belongs to the navigator's message bar and not to the export screen, so it is
    // searched there.
    return u.navigator.messageBar()->findChild<QPushButton*>(QStringLiteral("meldungsAktion"));
}

void beideRouten()
{
    // The column name and type must match the QFETCH(QString, route) in the tests that use this
    // table; QtTest looks the column up by that name while the test runs.
    QTest::addColumn<QString>("route");
    QTest::newRow("pdf") << Route::pdfExport;
    QTest::newRow("excel") << Route::excelExport;
}

} // namespace

// QtTest calls the private slots in turn, and before a slot it calls the one of the same name
// ending in _data, if there is one, and repeats the test for each row. The class has no fields:
// what a test needs lives in its local variables, with the environment declared before the fixture
// that writes into it.
class TestExportSeiten : public QObject {
    Q_OBJECT

private slots:
    void ohneDiensteNurDieMeldung_data() { beideRouten(); }
    void ohneDiensteNurDieMeldung();
    void auswahlZeigtBenutzerDienstgeberUndZeitraum_data() { beideRouten(); }
    void auswahlZeigtBenutzerDienstgeberUndZeitraum();
    void hakenUndNameSchaltenUm_data() { beideRouten(); }
    void hakenUndNameSchaltenUm();
    void nichtsAngehakt_data() { beideRouten(); }
    void nichtsAngehakt();
    void zeitraumWirdGeprueft_data();
    void zeitraumWirdGeprueft();
    void unlesbaresDatumExportiertNicht_data() { beideRouten(); }
    void unlesbaresDatumExportiertNicht();
    void pdfVomBildschirmMitDerTastatur();
    void arbeitsmappeVomBildschirmMitDerMaus();
    void geleertesFeldHebtDieGrenzeAuf();
    void dienstgeberAuchOhneDiensteImZeitraum();
    void abbruchOhneOeffnen_data();
    void abbruchOhneOeffnen();
    void fehlerBeimSchreibenWirdGemeldet_data();
    void fehlerBeimSchreibenWirdGemeldet();
    void ladefehlerZeigtKeineAuswahl_data() { beideRouten(); }
    void ladefehlerZeigtKeineAuswahl();

    // The month being submitted.
    void oeffnetMitDemVormonatUndSeinenDienstgebern_data() { beideRouten(); }
    void oeffnetMitDemVormonatUndSeinenDienstgebern();
    void zeitraumWahlenMitEinerTaste();
    void gewaehlterZeitraumGiltAufBeidenSeiten();
    void beideDokumenteDesVormonatsMitWenigenTasten();
    void einMonatZweimalGeschrieben();
    void vermerkOhneSchreibrechtFehltUndWirdGenannt();
};

namespace {

// Services in the months before today's: St. Peter last month, Maria-Hilf
// the month before and last year.
struct Monate {
    qint64 anna = 0;
    qint64 peter = 0;
    qint64 hilf = 0;
    // addMonths() cuts the day down to the length of the shorter month: from 31 March it gives 28
    // or 29 February, so the result is a valid day in the month before today's.
    QDate vormonat = QDate::currentDate().addMonths(-1);

    explicit Monate(TestUmgebung& u)
    {
        anna = u.benutzer(QStringLiteral("Anna Orgel"));
        peter = u.gemeinde(QStringLiteral("St. Peter"));
        hilf = u.gemeinde(QStringLiteral("Maria-Hilf"));
        const qint64 a = u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
        // Adds one service for Anna from 10:00 to 11:00 on the given day; only employer and day
        // vary.
        const auto am = [&](qint64 gemeinde, const QDate& tag) {
            u.dienst(anna, gemeinde, a, QDateTime(tag, QTime(10, 0)), QDateTime(tag, QTime(11, 0)));
        };
        // The last day of the month, so that the period opened by default has to reach to its very
        // end. A bound that stopped at the start of that day would miss the service at 10:00.
        am(peter, QDate(vormonat.year(), vormonat.month(), vormonat.daysInMonth()));
        // One month earlier again, so close to the default period but outside it; Maria-Hilf must
        // stay unticked when the screen opens.
        am(hilf, vormonat.addMonths(-1));
        // Gives last year a service in any month the test runs. 1 June of last year can't fall
        // into last month, which lies in last year only when today is in January, and is then
        // December.
        am(hilf, QDate(QDate::currentDate().year() - 1, 6, 1));
    }
};

} // namespace

void TestExportSeiten::oeffnetMitDemVormonatUndSeinenDienstgebern()
{
    QFETCH(QString, route);
    FensterUmgebung u;
    const Monate m(u);
    ExportSeite* seite = oeffneWieNeu(u, route, m.anna);
    // The expected bounds are built from the first of the month. Its last day comes from going one
    // month on and one day back, which needs no table of lengths: 1 February 2024 gives 1 March
    // and then 29 February.
    const QDate erster(m.vormonat.year(), m.vormonat.month(), 1);
    QCOMPARE(seite->exportAbDatum(), QDateTime(erster, QTime(0, 0)));
    // The end is inclusive down to the last millisecond of the month.
    QCOMPARE(seite->exportBisDatum(), QDateTime(erster.addMonths(1).addDays(-1), QTime(23, 59, 59, 999)));
    QCOMPARE(datum(seite, "exportAb")->eingabe()->text(),
             DatumText::datumUndUhrzeit(QDateTime(erster, QTime(0, 0))));
    const int peter = zeileVon(seite, QStringLiteral("St. Peter"));
    const int hilf = zeileVon(seite, QStringLiteral("Maria-Hilf"));
    // St. Peter has a service in last month, Maria-Hilf has only older ones. That difference alone
    // decides the ticks here, as nobody has clicked yet.
    QVERIFY(haken(seite, peter)->isChecked());
    QVERIFY(!haken(seite, hilf)->isChecked());
    // The export is one Enter away.
    QTRY_COMPARE(QApplication::focusWidget(), exportButton(seite));
}

void TestExportSeiten::zeitraumWahlenMitEinerTaste()
{
    FensterUmgebung u;
    const Monate m(u);
    ExportSeite* seite = oeffneWieNeu(u, Route::pdfExport, m.anna);
    const int peter = zeileVon(seite, QStringLiteral("St. Peter"));
    const int hilf = zeileVon(seite, QStringLiteral("Maria-Hilf"));
    const int jahr = QDate::currentDate().year();
    // Last month stands at the end on purpose: the screen opens with it, so tested first it would
    // pass even if its key did nothing.
    const struct {
        Qt::Key taste;
        const char* knopf;
        ExportZeitraum::Wahl wahl;
    } wahlen[] = {
        {Qt::Key_J, "letztesJahr", ExportZeitraum::Wahl::LetztesJahr},
        {Qt::Key_Q, "letztesQuartal", ExportZeitraum::Wahl::LetztesQuartal},
        {Qt::Key_D, "dieserMonat", ExportZeitraum::Wahl::DieserMonat},
        {Qt::Key_L, "letzterMonat", ExportZeitraum::Wahl::LetzterMonat},
    };
    for (const auto& w : wahlen) {
        auto* knopf = seite->findChild<QPushButton*>(QLatin1String(w.knopf));
        QVERIFY(knopf && knopf->isVisible());
        // QChar(w.taste) works because Qt's codes for the letter keys equal the capital letters,
        // so Qt::Key_J gives "Alt+J" in the text.
        QVERIFY(knopf->toolTip().contains(QStringLiteral("(Alt+%1)").arg(QChar(w.taste))));
        // Sent to whatever has the focus, not to the button, so that the shortcut itself is
        // tested.
        QTest::keyClick(QApplication::focusWidget(), w.taste, Qt::AltModifier);
        // Both sides use the rules of ExportZeitraum, so this proves that the key leads to the
        // right choice, not that the dates are right. For last year the start is compared with a
        // plain date further down.
        QCOMPARE(seite->zeitraum(), ExportZeitraum::fuer(w.wahl, QDate::currentDate()));
    }
    // Last year holds Maria-Hilf's June service: the ticks follow the period.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::AltModifier);
    QCOMPARE(seite->exportAbDatum()->date(), QDate(jahr - 1, 1, 1));
    QVERIFY(haken(seite, hilf)->isChecked());
    // St. Peter's service is in last month, which belongs to last year only in January. In January
    // 2027 last month is December 2026 and the box is ticked; in March 2027 it is February 2027
    // and the box stays empty.
    QCOMPARE(haken(seite, peter)->isChecked(), m.vormonat.year() == jahr - 1);
    // Once the user ticks by hand, a new period leaves the ticks alone.
    haken(seite, hilf)->click();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QVERIFY(!haken(seite, hilf)->isChecked());
    // Going back to last year is the step that tells: last month has no service at Maria-Hilf and
    // would leave the box empty anyway, but last year has one and would tick it again if the ticks
    // still followed the period.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::AltModifier);
    QVERIFY(!haken(seite, hilf)->isChecked());
}

namespace {

// Last month at St. Peter: a service, two long choir rehearsals, a short
// one and an instrumental one.
struct Vormonat {
    qint64 anna = 0;
    qint64 peter = 0;
    // First day of last month; the services below are placed by counting days from it.
    QDate erster;
    QString monat; // "2026-12"

    explicit Vormonat(TestUmgebung& u)
    {
        const QDate vor = QDate::currentDate().addMonths(-1);
        erster = QDate(vor.year(), vor.month(), 1);
        monat = erster.toString(QStringLiteral("yyyy-MM"));
        anna = u.benutzer(QStringLiteral("Anna Orgel"));
        peter = u.gemeinde(QStringLiteral("St. Peter"), QStringLiteral("12,5"));
        const qint64 a = u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
        const qint64 v =
            u.entgelt(QStringLiteral("V"), QStringLiteral("Vokalchorleitung mind. 90 Min."), 2.0);
        const qint64 i = u.entgelt(QStringLiteral("I"), QStringLiteral("Instrumentalchor"), 1.5);
        const auto am = [&](qint64 entgelt, int tag, int minuten) {
            // The day is an offset and not a date: am(v, 3, 90) lies on the 4th, from 19:00 to
            // 20:30. The largest offset, 17, gives the 18th, so the services stay inside the month
            // even in February.
            const QDateTime von(erster.addDays(tag), QTime(19, 0));
            u.dienst(anna, peter, entgelt, von, von.addSecs(minuten * 60), QStringLiteral("12,5"));
        };
        am(a, 2, 60);
        // The lengths are chosen around the limit of 90 minutes: 90 meets it exactly, 100 is above
        // and 50 below, so the three rehearsals have to split into two and one. With the service
        // and the instrumental rehearsal the month holds five entries, the number the later checks
        // count.
        am(v, 3, 90);
        am(v, 10, 100);
        am(v, 17, 50);
        am(i, 4, 75);
    }

    QString ordner(TestUmgebung& u) const { return u.platform.documentsPath(); }
};

QString sektionen(const QString& text)
{
    // Cuts out everything from the heading of section 2 up to that of section 4, so sections 2 and
    // 3 remain. If a heading is missing the whole text is returned, and a failing comparison then
    // still has something to show.
    const qsizetype von = text.indexOf(QStringLiteral("2. Leitung von Vokalchören"));
    const qsizetype bis = text.indexOf(QStringLiteral("4. Fahrtkilometer"));
    return von < 0 || bis < 0 ? text : text.mid(von, bis - von);
}

// "* 2 Chorprobe mit einer Dauer von mind. 90 Min." and the like, one count per line.
QStringList chorZahlen(const QString& text)
{
    QStringList zahlen;
    // The count is captured as any run of non-blanks, because the form prints either a number or a
    // row of underscores. Both words have to be spelled just as the form prints them, or their
    // lines drop out of the result.
    static const QRegularExpression zeile(
        QStringLiteral("\\*\\s+(\\S+)\\s+(Chorprobe|Intrumentalprobe) mit"));
    for (auto t = zeile.globalMatch(sektionen(text)); t.hasNext();)
        zahlen << t.next().captured(1);
    // The counts come in the order of the text, so a comparison with a fixed list also checks
    // which line a count stands on.
    return zahlen;
}

} // namespace

// From the home screen, the month just ended goes out as both documents with
// Ctrl+P, Enter, Esc, Ctrl+E, Enter: the save dialog (answered here) is the
// only other step.
void TestExportSeiten::beideDokumenteDesVormonatsMitWenigenTasten()
{
    FensterUmgebung u;
    const Vormonat m(u);
    gewaehlteBenutzerNr = m.anna;
    // Without an active window QApplication::focusWidget() can be null, and the key presses below
    // have no other target.
    QVERIFY(QTest::qWaitForWindowActive(&u.navigator));
    // Looks up the focused widget at each press, since the focus moves from the home screen to the
    // export button and back.
    const auto taste = [](Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, mod);
    };
    // The path ends in the very name the screen is expected to propose, for instance "Mitteilung
    // 2026-12 St. Peter.pdf", so the same string serves as answer and as expected value.
    const QString pdf =
        QDir(m.ordner(u)).filePath(QStringLiteral("Mitteilung %1 St. Peter.pdf").arg(m.monat));
    const QString xlsx =
        QDir(m.ordner(u)).filePath(QStringLiteral("Abrechnung %1 St. Peter.xlsx").arg(m.monat));

    taste(Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(u.navigator.oberste()->route(), Route::pdfExport);
    u.platform.saveFileDialog().setNextFileName(pdf);
    // Waits until the button has the focus; an Enter pressed earlier would go to some other widget
    // and export nothing.
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "exportButton");
    taste(Qt::Key_Return);
    QCOMPARE(u.platform.saveFileDialog().lastProposedName, QFileInfo(pdf).fileName());
    // Checked without waiting, so the file must be complete by the time the key press returns.
    QVERIFY(QFileInfo(pdf).size() > 0);
    taste(Qt::Key_Escape);
    QTRY_COMPARE(u.navigator.oberste()->route(), Route::home);

    taste(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(u.navigator.oberste()->route(), Route::excelExport);
    u.platform.saveFileDialog().setNextFileName(xlsx);
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "exportButton");
    taste(Qt::Key_Return);
    QCOMPARE(u.platform.saveFileDialog().lastProposedName, QFileInfo(xlsx).fileName());
    QVERIFY(QFileInfo(xlsx).size() > 0);
    // One save dialog for each document. The Excel export right after the PDF asks no further
    // question about services already submitted.
    QCOMPARE(u.platform.saveFileDialog().asked, 2);
}

void TestExportSeiten::einMonatZweimalGeschrieben()
{
    FensterUmgebung u;
    const Vormonat m(u);
    const QString erste = QDir(m.ordner(u)).filePath(QStringLiteral("erste.pdf"));
    ExportSeite* seite = oeffneWieNeu(u, Route::pdfExport, m.anna);
    u.platform.saveFileDialog().setNextFileName(erste);
    {
        // The answer is set up before the export starts, because the checks follow directly after
        // the call. Here it serves as a probe: gezeigt stays false as long as no dialog appears.
        DialogAntwort keine;
        keine.beim(QStringLiteral("abbruchButton"));
        seite->exportieren();
        QVERIFY(!keine.gezeigt); // nothing was submitted yet
    }
    QCOMPARE(u.meldung(), QStringLiteral("PDF-Datei in ") + QDir::toNativeSeparators(erste) +
                              QStringLiteral(" gespeichert."));
    // Sections 2 and 3: 2 / 0 / 1 vocal, 0 / 1 / 0 instrumental.
    const QString kein(10, QLatin1Char('_'));
    // Six lines, three vocal and then three instrumental, with ten underscores for a count of
    // zero. The vocal rehearsals of 90 and 100 minutes make the 2, the one of 50 minutes the 1 on
    // the third line, and the instrumental one of 75 minutes the 1 on the middle line of its
    // section.
    QCOMPARE(chorZahlen(pdfText(erste)), (QStringList{"2", kein, "1", kein, "1", kein}));
    // One row for each service submitted, five in all, while the export itself adds a single row
    // with its kind and file to Abrechnung.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM AbgerechneterDienst")), 5);
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Abrechnung WHERE art = 'PDF' AND datei = ?"),
                    {erste}),
             1);

    // Again: how many were submitted; "Abbrechen" writes nothing.
    DialogAntwort abbruch;
    abbruch.beim(QStringLiteral("abbruchButton"));
    seite->exportieren();
    QVERIFY(abbruch.gezeigt);
    QCOMPARE(abbruch.titel,
             QStringLiteral("5 Diensteinsätze in diesem Zeitraum sind schon abgerechnet (PDF)."));
    // Still one from the first export: the question comes before the save dialog, so cancelling
    // never gets as far as a file name.
    QCOMPARE(u.platform.saveFileDialog().asked, 1);

    // "Nur noch nicht abgerechnete": the form of an employer without services, as for an empty period.
    const QString zweite = QDir(m.ordner(u)).filePath(QStringLiteral("zweite.pdf"));
    u.platform.saveFileDialog().setNextFileName(zweite);
    DialogAntwort offene;
    offene.beim(QStringLiteral("nurOffeneButton"));
    seite->exportieren();
    QVERIFY(offene.gezeigt);
    const QString text = pdfText(zweite);
    QVERIFY2(text.contains(QStringLiteral("St. Peter")), qPrintable(text));
    // All five services are submitted already, so none is left to count and each of the six lines
    // shows the blank.
    QCOMPARE(chorZahlen(text), QStringList(6, kein));
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\\*\\s+1\\s+Hauptgottesdienst"))));
    // An export that contains no service leaves no record, so the count stays at that of the first
    // PDF.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Abrechnung")), 1);

    // The workbook is the other document of the same month: it asks nothing.
    seite->schliessen();
    ExportSeite* excel = oeffneWieNeu(u, Route::excelExport, m.anna);
    u.platform.saveFileDialog().setNextFileName(QDir(m.ordner(u)).filePath(QStringLiteral("a.xlsx")));
    {
        DialogAntwort keine;
        keine.beim(QStringLiteral("abbruchButton"));
        excel->exportieren();
        QVERIFY(!keine.gezeigt);
    }
    // Five for the PDF and five for the workbook. Services are marked per kind of document, which
    // is also why the workbook asked nothing.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM AbgerechneterDienst")), 10);

    // The cards say so.
    excel->schliessen();
    // The list is opened without the helpers above, so the user is set by hand here.
    gewaehlteBenutzerNr = m.anna;
    auto* liste = u.oeffne<Seite>(Route::alleDiensteListe);
    QVERIFY(liste);
    // Formatted through DatumText like the text on the screen, so the comparison does not depend
    // on how the day is written out.
    const QString heute = DatumText::skeleton(QDate::currentDate(), QStringLiteral("yMMMMd"));
    const QAbstractItemView* ansicht = liste->findChild<QAbstractItemView*>();
    // The row count is checked before the loop, which reads a fixed five rows.
    QVERIFY(ansicht && ansicht->model()->rowCount() == 5);
    // Both exports were made on the same day, so each service carries one date with both kinds in
    // brackets after it.
    for (int z = 0; z < 5; ++z)
        QCOMPARE(ansicht->model()->index(z, 0).data(DiensteModell::VermerkRolle).toString(),
                 QStringLiteral("abgerechnet am ") + heute + QStringLiteral(" (PDF, Excel)"));
}

// A copy the program cannot write: the document is there all the same, and
// the message says the mark is missing.
void TestExportSeiten::vermerkOhneSchreibrechtFehltUndWirdGenannt()
{
    FensterUmgebung u;
    const Vormonat m(u);
    // Opened while the database can still be written, so the screen itself loads normally and what
    // fails later is the saving of the mark.
    ExportSeite* seite = oeffneWieNeu(u, Route::excelExport, m.anna);
    {
        // The file format's write version above 2: SQLite opens it for reading only, for root too.
        QFile datei(u.datenbankPfad());
        // A single byte changes. The read version in the byte after it keeps its value, so reading
        // still works. The surrounding block closes the file, and with that writes the byte out,
        // before the export begins.
        QVERIFY(datei.open(QIODevice::ReadWrite) && datei.seek(18) &&
                datei.write(QByteArray(1, char(3))) == 1);
    }
    const QString pfad = QDir(m.ordner(u)).filePath(QStringLiteral("a.xlsx"));
    u.platform.saveFileDialog().setNextFileName(pfad);
    seite->exportieren();
    QVERIFY(QFileInfo(pfad).size() > 0);
    // Compared only up to the colon, because the reason that follows comes from the failed write.
    // The message leads with the success: the file was saved although the mark was not.
    QVERIFY2(u.meldung().startsWith(QStringLiteral("Excel-Datei nach ") + QDir::toNativeSeparators(pfad) +
                                    QStringLiteral(" gespeichert. "
                                                   "Der Vermerk „abgerechnet“ "
                                                   "wurde nicht gespeichert: ")),
             qPrintable(u.meldung()));
    QVERIFY(u.meldung().contains(QStringLiteral("schreibgeschützt")));
}

void TestExportSeiten::gewaehlterZeitraumGiltAufBeidenSeiten()
{
    FensterUmgebung u;
    const Monate m(u);
    ExportSeite* pdf = oeffneWieNeu(u, Route::pdfExport, m.anna);
    datum(pdf, "exportAb")->eingabe()->setFocus();
    // The field opens with the start of last month in it, and tippe() clears nothing, so the old
    // text has to go first.
    QTest::keyClick(datum(pdf, "exportAb")->eingabe(), Qt::Key_Backspace, Qt::ControlModifier);
    tippe(datum(pdf, "exportAb"), QStringLiteral("150620240000"));
    // Copied while the screen is still open, because the comparison takes place after it was
    // closed.
    const ExportZeitraum gewaehlt = pdf->zeitraum();
    QCOMPARE(gewaehlt.ab, QDateTime(QDate(2024, 6, 15), QTime(0, 0)));
    pdf->schliessen();
    // Closing is waited for, so that the second screen is opened from the home screen.
    QTRY_COMPARE(u.navigator.oberste()->route(), Route::home);
    // Opened with oeffneWieNeu() because oeffne() would empty the very period that is to be
    // carried over.
    ExportSeite* excel = oeffneWieNeu(u, Route::excelExport, m.anna);
    QCOMPARE(excel->zeitraum(), gewaehlt);
    // Only while the program runs.
    ExportSeite::vergesseZeitraum();
    // After forgetting, the start value depends on the given day alone. 4 January 2027 must lead
    // to December 2026, so the step back across the new year is covered as well.
    QCOMPARE(ExportSeite::anfangsZeitraum(QDate(2027, 1, 4)), ExportZeitraum::monat(2026, 12));
}

void TestExportSeiten::ohneDiensteNurDieMeldung()
{
    QFETCH(QString, route);
    FensterUmgebung u;
    Bestand b(u);
    // This user exists but has no services, so there is no employer to offer.
    ExportSeite* seite = oeffne(u, route, b.ohne);
    QVERIFY(seite);
    QCOMPARE(seite->titel(), route == Route::pdfExport ? QStringLiteral("Erstellen von Export => PDF")
                                                       : QStringLiteral("Erstellen von Export => Excel"));
    auto* meldung = seite->findChild<QLabel*>(QStringLiteral("keineDaten"));
    QVERIFY(meldung && meldung->isVisible());
    QCOMPARE(meldung->text(), QStringLiteral("-- Meldung --\nKeine Daten vorhanden!"));
    // The controls must not exist at all, rather than being hidden or disabled, since findChild()
    // would find those too.
    QVERIFY(!exportButton(seite));
    QVERIFY(seite->findChildren<QCheckBox*>().isEmpty());
    QVERIFY(seite->findChildren<DatumZeitFeld*>().isEmpty());
}

void TestExportSeiten::auswahlZeigtBenutzerDienstgeberUndZeitraum()
{
    QFETCH(QString, route);
    const bool pdf = route == Route::pdfExport;
    FensterUmgebung u;
    Bestand b(u);
    ExportSeite* seite = oeffne(u, route, b.anna);
    QVERIFY(seite);
    // The title differs from the one shown without data, so both titles are checked for each
    // route.
    QCOMPARE(seite->titel(),
             pdf ? QStringLiteral("Erstellen von PDF") : QStringLiteral("Erstellen von Export > Excel.xlsx"));
    QVERIFY(!seite->findChild<QLabel*>(QStringLiteral("keineDaten")));
    QCOMPARE(seite->findChild<QLabel*>(QStringLiteral("fuer"))->text(), QStringLiteral("für:"));
    QCOMPARE(seite->findChild<QLabel*>(QStringLiteral("benutzer"))->text(),
             QStringLiteral("Anna Orgel\nKirchweg 3\n12345 Tavik"));
    QCOMPARE(seite->findChild<QLabel*>(QStringLiteral("anDienstgeber"))->text(),
             QStringLiteral("an Dienstgeber(n)/Kirchengemeinde(n):"));

    // One line per employer of the user, nothing ticked.
    QCOMPARE(seite->excelGemeindeList().size(), 2);
    QStringList namen;
    // The names are collected row by row and sorted before they are compared, as the order on the
    // screen is not what this test is about.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(haken(seite, i)->isVisible());
        QVERIFY(!haken(seite, i)->isChecked());
        // The box has its name in a separate label, so it needs an accessible name for a screen
        // reader to tell the rows apart.
        QCOMPARE(haken(seite, i)->accessibleName(), name(seite, i)->text());
        QVERIFY(haken(seite, i)->toolTip().contains(QStringLiteral("(Leertaste)")));
        QVERIFY(haken(seite, i)->toolTip().contains(QStringLiteral("(Strg+A)")));
        namen << name(seite, i)->text();
    }
    namen.sort();
    QCOMPARE(namen, QStringList({QStringLiteral("Maria-Hilf"), QStringLiteral("St. Peter")}));
    QCOMPARE(seite->gemeindeAuswahl(), QList<bool>({false, false}));

    // Emptied, the two period fields set no bound.
    QCOMPARE(seite->findChild<QLabel*>(QStringLiteral("exportAbLabel"))->text(),
             QStringLiteral("Export ab Datum:"));
    QCOMPARE(seite->findChild<QLabel*>(QStringLiteral("exportBisLabel"))->text(),
             QStringLiteral("Export bis Datum:"));
    QVERIFY(!seite->exportAbDatum() && !seite->exportBisDatum());
    // An open bound adds no text to the query, so no condition on the date remains.
    QCOMPARE(seite->bedingungAb().text(), QString());
    QCOMPARE(seite->bedingungBis().text(), QString());

    // Both reports fill in everything the form counts: no hint of anything unsupported.
    QVERIFY(!seite->findChild<QLabel*>(QStringLiteral("hinweis")));
    QPushButton* button = exportButton(seite);
    QCOMPARE(button->text(), QStringLiteral("Daten exportieren"));
    QVERIFY(button->isEnabled());
    QVERIFY(button->toolTip().contains(QStringLiteral("(Eingabetaste)")));
    // Top to bottom in the order the user reads them.
    QVERIFY(haken(seite, 1)->mapTo(seite, QPoint()).y() <
            datum(seite, "exportAb")->mapTo(seite, QPoint()).y());
    // Positions are translated to the screen's own coordinates, because y() counts from a widget's
    // parent and the widgets may have different ones.
    QVERIFY(datum(seite, "exportAb")->mapTo(seite, QPoint()).y() <
            datum(seite, "exportBis")->mapTo(seite, QPoint()).y());
    QVERIFY(datum(seite, "exportBis")->mapTo(seite, QPoint()).y() < button->mapTo(seite, QPoint()).y());
}

void TestExportSeiten::hakenUndNameSchaltenUm()
{
    QFETCH(QString, route);
    FensterUmgebung u;
    Bestand b(u);
    ExportSeite* seite = oeffne(u, route, b.anna);

    // By mouse: the box ticks, the name unticks it again; several at once.
    QTest::mouseClick(haken(seite, 0), Qt::LeftButton);
    // The list the export works from and the box on the screen are checked side by side, since
    // either could change without the other.
    QCOMPARE(seite->gemeindeAuswahl(), QList<bool>({true, false}));
    QTest::mouseClick(name(seite, 0), Qt::LeftButton);
    QCOMPARE(seite->gemeindeAuswahl(), QList<bool>({false, false}));
    QVERIFY(!haken(seite, 0)->isChecked());
    QTest::mouseClick(name(seite, 1), Qt::LeftButton);
    QTest::mouseClick(haken(seite, 0), Qt::LeftButton);
    QCOMPARE(seite->gemeindeAuswahl(), QList<bool>({true, true}));
    QVERIFY(haken(seite, 0)->isChecked() && haken(seite, 1)->isChecked());

    // By keyboard: Space toggles the focused one, Ctrl+A ticks all.
    QTest::mouseClick(name(seite, 1), Qt::LeftButton);
    // Clicking the name also moves the focus to its box. Both were ticked before, so the click
    // unticked the second one, and the first Space ticks it again.
    QVERIFY(haken(seite, 1)->hasFocus());
    QTest::keyClick(haken(seite, 1), Qt::Key_Space);
    QCOMPARE(seite->gemeindeAuswahl(), QList<bool>({true, true}));
    QTest::keyClick(haken(seite, 1), Qt::Key_Space);
    QCOMPARE(seite->gemeindeAuswahl(), QList<bool>({true, false}));
    QTest::keyClick(haken(seite, 0), Qt::Key_Space);
    QCOMPARE(seite->gemeindeAuswahl(), QList<bool>({false, false}));
    QTest::keyClick(haken(seite, 0), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(seite->gemeindeAuswahl(), QList<bool>({true, true}));

    // In a date field Ctrl+A selects the typed text instead.
    QTest::mouseClick(haken(seite, 0), Qt::LeftButton);
    // The click just before has unticked the first row. That makes the final check meaningful: if
    // Ctrl+A reached the list from here, both rows would be ticked.
    DatumZeitFeld* ab = datum(seite, "exportAb");
    ab->eingabe()->setFocus();
    QTest::keyClicks(ab->eingabe(), QStringLiteral("010120240000"));
    QTest::keyClick(ab->eingabe(), Qt::Key_A, Qt::ControlModifier);
    // The field has not been left yet, so it still shows the digits with their separators and not
    // the date in words.
    QCOMPARE(ab->eingabe()->selectedText(), QStringLiteral("01.01.2024 00:00"));
    QCOMPARE(seite->gemeindeAuswahl(), QList<bool>({false, true}));
}

void TestExportSeiten::nichtsAngehakt()
{
    QFETCH(QString, route);
    FensterUmgebung u;
    Bestand b(u);
    ExportSeite* seite = oeffne(u, route, b.anna);
    // A file name is supplied although no dialog should appear: if one did, the export would go
    // through and the counter would show it.
    u.platform.saveFileDialog().setNextFileName(
        QDir(u.platform.documentsPath()).filePath(QStringLiteral("x")));
    QTest::mouseClick(exportButton(seite), Qt::LeftButton);
    QCOMPARE(u.meldung(), QStringLiteral("Es wurde kein Dienstgeber ausgewählt."));
    QCOMPARE(u.platform.saveFileDialog().asked, 0);
    // Ticked and unticked again is nothing ticked, too.
    QTest::mouseClick(haken(seite, 1), Qt::LeftButton);
    QTest::mouseClick(name(seite, 1), Qt::LeftButton);
    // Hides the first message, so that the second check can't be satisfied by what is left of it.
    u.navigator.messageBar()->verbergen();
    QTest::mouseClick(exportButton(seite), Qt::LeftButton);
    QCOMPARE(u.meldung(), QStringLiteral("Es wurde kein Dienstgeber ausgewählt."));
    QCOMPARE(u.platform.saveFileDialog().asked, 0);
}

void TestExportSeiten::zeitraumWirdGeprueft_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("ab");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<bool>("gueltig");
    // Six periods for each of the two routes, twelve rows in all. The digits are typed as they
    // stand, and an empty string means the field is not touched.
    for (const QString& route : {Route::pdfExport, Route::excelExport}) {
        const QByteArray r = route == Route::pdfExport ? "pdf " : "excel ";
        QTest::newRow(r + "verkehrt") << route << "010520241000"
                                      << "300420241000" << false;
        // The closest wrong case: the end at 09:59 is one minute before the start at 10:00.
        // Together with the equal bounds below it pins the limit down to the minute.
        QTest::newRow(r + "eine Minute verkehrt") << route << "010520241000"
                                                  << "010520240959" << false;
        // Start and end at the same minute are a valid period, since both bounds are inclusive.
        QTest::newRow(r + "gleich") << route << "100320241000"
                                    << "100320241000" << true;
        // With one side open there is nothing to compare, so a single bound is accepted whichever
        // end it is.
        QTest::newRow(r + "nur Anfang") << route << "010520241000"
                                        << "" << true;
        QTest::newRow(r + "nur Ende") << route << ""
                                      << "300420241000" << true;
        QTest::newRow(r + "richtig herum") << route << "010120240000"
                                           << "311220242359" << true;
    }
}

void TestExportSeiten::zeitraumWirdGeprueft()
{
    QFETCH(QString, route);
    QFETCH(QString, ab);
    QFETCH(QString, bis);
    QFETCH(bool, gueltig);
    FensterUmgebung u;
    Bestand b(u);
    ExportSeite* seite = oeffne(u, route, b.anna);
    // One employer is ticked, because otherwise the export would stop at the missing choice and
    // the period would not be what is tested.
    QTest::mouseClick(haken(seite, 0), Qt::LeftButton);
    if (!ab.isEmpty())
        tippe(datum(seite, "exportAb"), ab);
    if (!bis.isEmpty())
        tippe(datum(seite, "exportBis"), bis);
    // Makes sure that the typed text arrived as a value; a field that failed to read it would look
    // like an open bound and pass as valid.
    QCOMPARE(seite->exportAbDatum().has_value(), !ab.isEmpty());
    QCOMPARE(seite->exportBisDatum().has_value(), !bis.isEmpty());
    // The name has no extension, and the file is expected under exactly this name for either kind.
    const QString pfad = QDir(u.platform.documentsPath()).filePath(QStringLiteral("bericht"));
    u.platform.saveFileDialog().setNextFileName(pfad);

    QTest::mouseClick(exportButton(seite), Qt::LeftButton);
    if (gueltig) {
        QCOMPARE(u.platform.saveFileDialog().asked, 1);
        QVERIFY(QFileInfo(pfad).size() > 0);
        QVERIFY(u.meldung().endsWith(QDir::toNativeSeparators(pfad) + QStringLiteral(" gespeichert.")));
    } else {
        QCOMPARE(u.meldung(), QStringLiteral("Zeitraum ist ungültig !!"));
        // The period is checked before the save dialog, so the user is not asked for a name that
        // would then go unused.
        QCOMPARE(u.platform.saveFileDialog().asked, 0);
        QVERIFY(!QFile::exists(pfad));
        // The input stays for correcting.
        QVERIFY(seite->exportAbDatum() && seite->exportBisDatum());
        QCOMPARE(seite->gemeindeAuswahl().count(true), 1);
    }
}

void TestExportSeiten::unlesbaresDatumExportiertNicht()
{
    QFETCH(QString, route);
    FensterUmgebung u;
    Bestand b(u);
    ExportSeite* seite = oeffne(u, route, b.anna);
    QTest::mouseClick(haken(seite, 0), Qt::LeftButton);
    DatumZeitFeld* bis = datum(seite, "exportBis");
    // Four digits are a day and a month without year and time, so the input can't be read as a
    // date.
    tippe(bis, QStringLiteral("3104"));
    QVERIFY(bis->eingabeUngueltig());
    u.platform.saveFileDialog().setNextFileName(
        QDir(u.platform.documentsPath()).filePath(QStringLiteral("x")));
    QTest::mouseClick(exportButton(seite), Qt::LeftButton);
    // A half-typed end is no "no end": nothing is made, the field says why.
    QCOMPARE(u.platform.saveFileDialog().asked, 0);
    QCOMPARE(bis->fehler(), QStringLiteral("Bitte Datum und Uhrzeit als tt.mm.jjjj hh:mm eingeben."));
    // The click was on the button, yet the cursor has to end up in the field that needs
    // correcting.
    QVERIFY(bis->eingabe()->hasFocus());
}

void TestExportSeiten::pdfVomBildschirmMitDerTastatur()
{
    FensterUmgebung u;
    Bestand b(u);
    ExportSeite* seite = oeffne(u, Route::pdfExport, b.anna);
    const int peter = zeileVon(seite, QStringLiteral("St. Peter"));
    QVERIFY(peter >= 0);

    // The first employer has the focus; Tab walks down the list.
    QVERIFY(haken(seite, 0)->hasFocus());
    // There are two rows, so St. Peter is either the first, which has the focus already, or one
    // Tab further down.
    if (peter == 1)
        QTest::keyClick(haken(seite, 0), Qt::Key_Tab);
    QVERIFY(haken(seite, peter)->hasFocus());
    QTest::keyClick(haken(seite, peter), Qt::Key_Space);
    QCOMPARE(seite->gemeindeAuswahl().count(true), 1);
    QVERIFY(seite->gemeindeAuswahl()[peter]);

    // A folder below the documents folder, so that the later check can tell the folder last used
    // from the default one.
    const QString ordner = QDir(u.platform.documentsPath()).filePath(QStringLiteral("Berichte"));
    QVERIFY(QDir().mkpath(ordner));
    const QString pfad = QDir(ordner).filePath(QStringLiteral("maerz.pdf"));
    u.platform.saveFileDialog().setNextFileName(pfad);
    exportButton(seite)->setFocus();
    QTest::keyClick(exportButton(seite), Qt::Key_Return);

    QCOMPARE(u.platform.saveFileDialog().asked, 1);
    QCOMPARE(u.platform.saveFileDialog().lastTitle, QStringLiteral("Dateinamen auswählen:"));
    // Without a period the name holds the one employer ticked.
    QCOMPARE(u.platform.saveFileDialog().lastProposedName, QStringLiteral("Mitteilung St. Peter.pdf"));
    QCOMPARE(u.meldung(), QStringLiteral("PDF-Datei in ") + QDir::toNativeSeparators(pfad) +
                              QStringLiteral(" gespeichert."));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // A PDF starts with these five characters; this catches a file that was written but is of
    // another kind.
    QVERIFY(datei.read(5) == "%PDF-");
    const QString text = pdfText(pfad);
    QVERIFY2(text.contains(QStringLiteral("St. Peter")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Maria-Hilf")));

    // "Öffnen" hands the written file to the platform.
    QCOMPARE(u.navigator.messageBar()->aktionsText(), QStringLiteral("Öffnen"));
    QTest::mouseClick(meldungsAktion(u), Qt::LeftButton);
    QCOMPARE(u.platform.urlLauncher().launched, QList<QUrl>({QUrl::fromLocalFile(pfad)}));

    // The next export, of either kind, starts in the folder of this one; the
    // PDF again takes the service submitted just now only when asked to.
    u.platform.saveFileDialog().setNextFileName(QDir(ordner).filePath(QStringLiteral("zwei.pdf")));
    DialogAntwort nochmal;
    nochmal.beim(QStringLiteral("alleButton"));
    // Enter on the number pad, after Return on the main keys above: Qt reports them as two
    // different keys, and both have to trigger the button.
    QTest::keyClick(exportButton(seite), Qt::Key_Enter);
    QVERIFY(nochmal.gezeigt);
    QCOMPARE(nochmal.titel,
             QStringLiteral("1 Diensteinsatz in diesem Zeitraum ist schon abgerechnet (PDF)."));
    QCOMPARE(u.platform.saveFileDialog().asked, 2);
    // Compared as QDir and not as text, so that a trailing slash or another spelling of the same
    // path makes no difference.
    QCOMPARE(QDir(u.platform.saveFileDialog().lastStartFolder), QDir(ordner));
    seite->schliessen();
    ExportSeite* excel = oeffne(u, Route::excelExport, b.anna);
    excel->alleAnhaken();
    u.platform.saveFileDialog().setNextFileName(QDir(ordner).filePath(QStringLiteral("drei.xlsx")));
    QTest::mouseClick(exportButton(excel), Qt::LeftButton);
    // No answer to a question is set up here: the workbook has not been exported yet, so its
    // services don't count as submitted.
    QCOMPARE(u.platform.saveFileDialog().asked, 3);
    QCOMPARE(QDir(u.platform.saveFileDialog().lastStartFolder), QDir(ordner));
}

void TestExportSeiten::arbeitsmappeVomBildschirmMitDerMaus()
{
    FensterUmgebung u;
    Bestand b(u);
    ExportSeite* seite = oeffne(u, Route::excelExport, b.anna);
    QTest::mouseClick(name(seite, zeileVon(seite, QStringLiteral("Maria-Hilf"))), Qt::LeftButton);
    const QString pfad = QDir(u.platform.documentsPath()).filePath(QStringLiteral("abrechnung.xlsx"));
    u.platform.saveFileDialog().setNextFileName(pfad);
    QTest::mouseClick(exportButton(seite), Qt::LeftButton);

    QCOMPARE(u.platform.saveFileDialog().lastProposedName, QStringLiteral("Abrechnung Maria-Hilf.xlsx"));
    QCOMPARE(u.meldung(), QStringLiteral("Excel-Datei nach ") + QDir::toNativeSeparators(pfad) +
                              QStringLiteral(" gespeichert."));
    const QStringList zellen = xlsxZellen(pfad);
    // The sheet title has a space where the name has a hyphen, while cell A5 keeps the name as it
    // is. Look for the right form in each place.
    QVERIFY2(zellen.contains(QStringLiteral("#Maria Hilf")), qPrintable(zellen.join(QLatin1Char('\n'))));
    QVERIFY(zellen.contains(QStringLiteral("A1=Anna Orgel|Kirchweg 3|12345 Tavik")));
    QVERIFY(zellen.contains(QStringLiteral("A5=Maria-Hilf")));
    QVERIFY(zellen.contains(QStringLiteral("C12=A | Hauptgottesdienst mit Abendmahl")));
    // The service begins at 09:30, but the cell holds the date alone, which Python prints with
    // midnight as its time.
    QVERIFY(zellen.contains(QStringLiteral("A12=2024-04-14 00:00:00")));
    // Each sheet contributes one entry with "#", so a single hit means the employer that was not
    // ticked got no sheet.
    QCOMPARE(zellen.filter(QLatin1String("#")).size(), 1);

    QCOMPARE(u.navigator.messageBar()->aktionsText(), QStringLiteral("Öffnen"));
    QTest::mouseClick(meldungsAktion(u), Qt::LeftButton);
    QCOMPARE(u.platform.urlLauncher().launched, QList<QUrl>({QUrl::fromLocalFile(pfad)}));

    // No program for the file: said so, not silently nothing.
    u.platform.saveFileDialog().setNextFileName(pfad);
    // The same service goes into a workbook for the second time, so the question about submitted
    // services has to be answered before a new message with its button appears.
    DialogAntwort nochmal;
    nochmal.beim(QStringLiteral("alleButton"));
    QTest::mouseClick(exportButton(seite), Qt::LeftButton);
    QVERIFY(nochmal.gezeigt);
    // Makes the platform report that opening failed. It is set after the export, right before the
    // click it is meant for.
    u.platform.urlLauncher().antwort = false;
    QTest::mouseClick(meldungsAktion(u), Qt::LeftButton);
    QCOMPARE(u.meldung(), QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ließ sich nicht öffnen."));
}

void TestExportSeiten::geleertesFeldHebtDieGrenzeAuf()
{
    FensterUmgebung u;
    Bestand b(u);
    ExportSeite* seite = oeffne(u, Route::excelExport, b.anna);
    QTest::mouseClick(haken(seite, zeileVon(seite, QStringLiteral("St. Peter"))), Qt::LeftButton);
    DatumZeitFeld* ab = datum(seite, "exportAb");
    tippe(ab, QStringLiteral("010420240000"));
    const QDateTime april(QDate(2024, 4, 1), QTime(0, 0));
    QCOMPARE(seite->exportAbDatum(), std::optional<QDateTime>(april));
    // Left by Tab, the field shows the value in words.
    QCOMPARE(ab->eingabe()->text(), QStringLiteral("1. April 2024 00:00"));
    // The bound enters the query as milliseconds since 1970, computed from local time, so the
    // expected number is derived from the same QDateTime instead of being written out.
    QCOMPARE(seite->bedingungAb().text(),
             QStringLiteral("AND datum_von >= ") + QString::number(april.toMSecsSinceEpoch()));

    const QString vorher = QDir(u.platform.documentsPath()).filePath(QStringLiteral("vorher.xlsx"));
    u.platform.saveFileDialog().setNextFileName(vorher);
    QTest::mouseClick(exportButton(seite), Qt::LeftButton);
    // St. Peter's service is on 10 March 2024, before the bound of 1 April, so the row where it
    // would stand has no such entry.
    QVERIFY(!xlsxZellen(vorher).contains(QStringLiteral("C12=A | Hauptgottesdienst mit Abendmahl")));

    // The clear button empties the field and with it the bound.
    QTest::mouseClick(ab->findChild<SymbolButton*>(QStringLiteral("loeschen")), Qt::LeftButton);
    QVERIFY(!seite->exportAbDatum());
    QCOMPARE(seite->bedingungAb().text(), QString());
    const QString nachher = QDir(u.platform.documentsPath()).filePath(QStringLiteral("nachher.xlsx"));
    u.platform.saveFileDialog().setNextFileName(nachher);
    // The first workbook contained no service and so marked none as submitted, which is why no
    // question is expected here and the file is written at once.
    QTest::mouseClick(exportButton(seite), Qt::LeftButton);
    QVERIFY(xlsxZellen(nachher).contains(QStringLiteral("C12=A | Hauptgottesdienst mit Abendmahl")));

    // Likewise the end.
    DatumZeitFeld* bis = datum(seite, "exportBis");
    tippe(bis, QStringLiteral("010120240000"));
    // Only the number at the end is compared; the exact wording of the condition is left open.
    QVERIFY(seite->bedingungBis().text().endsWith(
        QString::number(QDateTime(QDate(2024, 1, 1), QTime(0, 0)).toMSecsSinceEpoch())));
    QTest::mouseClick(bis->findChild<SymbolButton*>(QStringLiteral("loeschen")), Qt::LeftButton);
    QVERIFY(!seite->exportBisDatum());
    QCOMPARE(seite->bedingungBis().text(), QString());
}

void TestExportSeiten::dienstgeberAuchOhneDiensteImZeitraum()
{
    FensterUmgebung u;
    Bestand b(u);
    // Both services lie in spring 2024; the period is 2025.
    for (const QString& route : {Route::pdfExport, Route::excelExport}) {
        ExportSeite* seite = oeffne(u, route, b.anna);
        // Employers come from all of the user's services and not from those in the period, so both
        // are offered.
        QCOMPARE(seite->excelGemeindeList().size(), 2);
        const int peter = zeileVon(seite, QStringLiteral("St. Peter"));
        QTest::mouseClick(haken(seite, peter), Qt::LeftButton);
        tippe(datum(seite, "exportAb"), QStringLiteral("010120250000"));
        tippe(datum(seite, "exportBis"), QStringLiteral("311220252359"));
        const QString pfad = QDir(u.platform.documentsPath())
                                 .filePath(route == Route::pdfExport ? QStringLiteral("leer.pdf")
                                                                     : QStringLiteral("leer.xlsx"));
        u.platform.saveFileDialog().setNextFileName(pfad);
        QTest::mouseClick(exportButton(seite), Qt::LeftButton);
        // An empty period is no error: the document is written and reported like any other.
        QVERIFY(u.meldung().endsWith(QDir::toNativeSeparators(pfad) + QStringLiteral(" gespeichert.")));
        if (route == Route::pdfExport) {
            const QString text = pdfText(pfad);
            QVERIFY(text.contains(QStringLiteral("St. Peter")));
            // No service counted: every count is the blank.
            QVERIFY(text.contains(QStringLiteral("__________")));
        } else {
            const QStringList zellen = xlsxZellen(pfad);
            QVERIFY(zellen.contains(QStringLiteral("#St. Peter")));
            QVERIFY(zellen.contains(QStringLiteral("A5=St. Peter")));
            // Row 12 holds the first service when there is one. Without any, the line with the sum
            // moves up into it, and column C stays empty there.
            QVERIFY(zellen.contains(QStringLiteral("D12=Summe:")));
            QVERIFY(zellen.filter(QLatin1String("C12=")).isEmpty());
        }
        // Closed before the next route opens, as both rounds share one window and one database.
        seite->schliessen();
    }
}

void TestExportSeiten::abbruchOhneOeffnen_data()
{
    // The expected text has a column of its own because the two screens word it differently: only
    // the Excel one ends with a full stop.
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("pdf") << Route::pdfExport << QStringLiteral("Abbruch");
    QTest::newRow("excel") << Route::excelExport << QStringLiteral("Abbruch.");
}

void TestExportSeiten::abbruchOhneOeffnen()
{
    QFETCH(QString, route);
    QFETCH(QString, meldung);
    FensterUmgebung u;
    Bestand b(u);
    ExportSeite* seite = oeffne(u, route, b.anna);
    seite->alleAnhaken();
    // No file name was set for the dialog, which then answers as if the user had cancelled. The
    // dialog is still shown once, and this sets the case apart from a refused export.
    QTest::mouseClick(exportButton(seite), Qt::LeftButton);
    QCOMPARE(u.platform.saveFileDialog().asked, 1);
    QCOMPARE(u.meldung(), meldung);
    QCOMPARE(u.navigator.messageBar()->aktionsText(), QString());
    // The database is the one file in the folder, so cancelling leaves no empty or half-written
    // document behind.
    QCOMPARE(QDir(u.platform.documentsPath()).entryList(QDir::Files),
             QStringList({QStringLiteral("tavikdienste.db")}));
}

void TestExportSeiten::fehlerBeimSchreibenWirdGemeldet_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("was");
    QTest::newRow("pdf") << Route::pdfExport << QStringLiteral("Die PDF-Datei wurde nicht erstellt.");
    QTest::newRow("excel") << Route::excelExport << QStringLiteral("Die Excel-Datei wurde nicht erstellt.");
}

void TestExportSeiten::fehlerBeimSchreibenWirdGemeldet()
{
    QFETCH(QString, route);
    QFETCH(QString, was);
    FensterUmgebung u;
    Bestand b(u);
    ExportSeite* seite = oeffne(u, route, b.anna);
    QTest::mouseClick(haken(seite, 1), Qt::LeftButton);
    tippe(datum(seite, "exportAb"), QStringLiteral("010120240000"));
    // A folder that is not there.
    const QString pfad = QDir(u.platform.documentsPath()).filePath(QStringLiteral("fehlt/bericht"));
    u.platform.saveFileDialog().setNextFileName(pfad);
    QTest::mouseClick(exportButton(seite), Qt::LeftButton);
    // Only the beginning is compared, since a reason may follow it. No button to open the file may
    // be offered, as there is no file.
    QVERIFY2(u.meldung().startsWith(was), qPrintable(u.meldung()));
    QCOMPARE(u.navigator.messageBar()->aktionsText(), QString());
    QVERIFY(!QFile::exists(pfad));
    // The screen keeps what the user chose.
    QCOMPARE(u.navigator.oberste(), static_cast<Seite*>(seite));
    QCOMPARE(seite->gemeindeAuswahl(), QList<bool>({false, true}));
    QVERIFY(seite->exportAbDatum());
}

void TestExportSeiten::ladefehlerZeigtKeineAuswahl()
{
    QFETCH(QString, route);
    FensterUmgebung u;
    Bestand b(u);
    QFile datei(u.datenbankPfad());
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Replaces the whole database with bytes that are no SQLite file. This comes after the fixture
    // has written its data and before the screen opens, so that it is the loading that fails.
    datei.write(QByteArray(4096, 'x'));
    // Closing writes the bytes to disk; otherwise the screen might still find an empty file.
    datei.close();
    ExportSeite* seite = oeffne(u, route, b.anna);
    QVERIFY(seite);
    // The screen looks the same as for a user without services; the message bar is what tells the
    // user that loading failed.
    QVERIFY(seite->findChild<QLabel*>(QStringLiteral("keineDaten")));
    QVERIFY(!exportButton(seite));
    QVERIFY2(u.meldung().startsWith(QStringLiteral("Die Daten für den Export wurden nicht geladen.\n")),
             qPrintable(u.meldung()));
}

// Supplies main() with a QApplication, which the widgets need. The .moc file has to be included
// after the class, because a class with Q_OBJECT that is defined in a .cpp file gets its generated
// code that way.
QTEST_MAIN(TestExportSeiten)
#include "test_export_seiten.moc"
