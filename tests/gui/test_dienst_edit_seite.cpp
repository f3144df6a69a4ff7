/*
 * Opens the page for editing a stored service on a filled test database and checks what its
 * widgets show and what the table row holds afterwards. Each test fills the database first, then
 * opens the page, acts on its widgets and reads the row again. The order matters: fuelle() puts
 * the record's number in the global bearbeiteDienstNr, and the page is opened by its route alone.
 * Whether a save or a step back went through is seen from the navigator: the page is either still
 * on top or gone.
 */
#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/id_auswahl.h"
#include "daten/abrechnungs_daten.h"
#include "screens/dienste/dienst_edit_seite.h"
#include "shell/route_namen.h"
#include "tab_folge_lesen.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Builds a local time. The stored data and the expected values both come from here, so
// milliseconds can be compared exactly in whatever time zone the tests run.
QDateTime am(int jahr, int monat, int tag, int stunde, int minute = 0)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute));
}

// Ids of the rows that fuelle() inserts: the user, two places, four pay entries a to d, and in
// "id" the service itself.
struct Bestand {
    qint64 benutzer = 0;
    qint64 kirche = 0;
    qint64 haus = 0;
    qint64 a = 0;
    qint64 b = 0;
    qint64 c = 0;
    qint64 d = 0;
    qint64 id = 0;
};

// Inserts one service that points at "haus" and "b" and lasts from 14:30 to 16:00, which is
// 5,400,000 ms. The other place and pay entries are there to be switched to. The decimal comma in
// "12,5" and the line break in the remark show whether text survives loading and saving unaltered.
Bestand fuelle(TestUmgebung& u)
{
    Bestand d;
    d.benutzer = u.benutzer(QStringLiteral("Maxi"));
    d.kirche = u.gemeinde(QStringLiteral("Kirche St. Marien"));
    d.haus = u.gemeinde(QStringLiteral("Gemeindehaus"));
    d.a = u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst mit Abendmahl"), 3.0);
    d.b = u.entgelt(QStringLiteral("B"), QStringLiteral("Hauptgottesdienst ohne Abendmahl"), 2.5);
    d.c = u.entgelt(QStringLiteral("C"), QStringLiteral("Predigtgottesdienst"), 2.0);
    d.d = u.entgelt(QStringLiteral("D"), QStringLiteral("Taufe bis 30 Min."), 1.5);
    d.id = u.dienst(d.benutzer, d.haus, d.b, am(2024, 1, 15, 14, 30), am(2024, 1, 15, 16),
                    QStringLiteral("12,5"), QStringLiteral("Orgel\nund Chor"));
    // Has to be set before the page is opened, since opeNing it passes no id.
    bearbeiteDienstNr = d.id;
    return d;
}

// The columns compared before and after an action, including benutzer_id, which has no input among
// the widgets collected below.
const QString zeileAbfrage = QStringLiteral("SELECT benutzer_id, gemeinde_id, entgelt_id, datum_von, "
                                            "datum_bis, stundenGenau, km, bemerkung FROM Dienste "
                                            "WHERE dienste_id = ?");

// Collects the page's widgets by type and object name; findChild() gives null if either does not
// match. The pointers belong to the page, so a test that opens the page a second time needs a new
// Felder for it.
struct Felder {
    explicit Felder(DienstEditSeite* s)
        : seite(s)
        , gemeinde(s->findChild<IdAuswahl*>(QStringLiteral("gemeindeAuswahl")))
        , entgelt(s->findChild<IdAuswahl*>(QStringLiteral("entgeltAuswahl")))
        , von(s->findChild<DatumZeitFeld*>(QStringLiteral("dienstbeginn")))
        , bis(s->findChild<DatumZeitFeld*>(QStringLiteral("dienstende")))
        , km(s->findChild<FormularFeld*>(QStringLiteral("km")))
        , bemerkung(s->findChild<FormularFeld*>(QStringLiteral("bemerkung")))
        , info(s->findChild<QLabel*>(QStringLiteral("dienstInfo")))
        , speichern(s->findChild<QPushButton*>(QStringLiteral("speichernButton")))
        , zuruecksetzen(s->findChild<QPushButton*>(QStringLiteral("zuruecksetzenButton")))
    {
    }
    DienstEditSeite* seite;
    IdAuswahl* gemeinde;
    IdAuswahl* entgelt;
    DatumZeitFeld* von;
    DatumZeitFeld* bis;
    FormularFeld* km;
    FormularFeld* bemerkung;
    QLabel* info;
    QPushButton* speichern;
    QPushButton* zuruecksetzen;
};

// Types a date-time into a field as the user would, and leaves it.
void tippe(DatumZeitFeld* feld, const QString& text)
{
    // Focus comes first, so that the text is in its editable form before it is selected and
    // deleted. The keys then go into an empty input.
    feld->eingabe()->setFocus();
    feld->eingabe()->selectAll();
    QTest::keyClick(feld->eingabe(), Qt::Key_Backspace);
    QTest::keyClicks(feld->eingabe(), text);
}

} // namespace

class TestDienstEditSeite : public QObject {
    Q_OBJECT

private slots:
    // fuelle() writes a global variable that outlives a test, so the globals are reset before each
    // test function and data row.
    void init() { TestUmgebung::globaleZuruecksetzen(); }

    void zeigtJedenGespeichertenWert();
    void tabFolgtDerLesefolge();
    void unveraendertSpeichernSchreibtDasselbe();
    void dauerInMillisekunden();
    void leeresDatumSchreibtNichts_data();
    void leeresDatumSchreibtNichts();
    void endeVorBeginnWirdAbgewiesen();
    void zuruecksetzenSchreibtNichts();
    void gruppenFarben_data();
    void gruppenFarben();
    void verschwundenerDienst_data();
    void verschwundenerDienst();
    void geloeschtWaehrendDerBearbeitung();
    void schreibFehlerBehaeltDieEingaben();
    void verlassenMitAenderungenFragt();
    void datumAusserhalbJedesKalendersBleibtLeerUndGespeichert();
    void abgerechneterDienstFragtVorDemAendern();
};

void TestDienstEditSeite::zeigtJedenGespeichertenWert()
{
    FensterUmgebung u;
    const Bestand d = fuelle(u);
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    QVERIFY(seite);
    QCOMPARE(seite->titel(), QStringLiteral("Diensteinsatz bearbeiten"));
    Felder f(seite);
    QCOMPARE(f.info->text(),
             QStringLiteral("Diensteinsatz von Maxi\nbei Gemeindehaus\nvon Mo., 15. Jan. 2024 "
                            "14:30\nbis Mo., 15. Jan. 2024 16:00\nHauptgottesdienst ohne Abendmahl"));
    QCOMPARE(f.gemeinde->gewaehlteId(), std::optional<qint64>(d.haus));
    QCOMPARE(f.gemeinde->currentText(), QStringLiteral("Gemeindehaus"));
    // The list offers both places and not just the one in use; the same goes for the four pay
    // entries below.
    QCOMPARE(f.gemeinde->count(), 2);
    QCOMPARE(f.entgelt->gewaehlteId(), std::optional<qint64>(d.b));
    QCOMPARE(f.entgelt->currentText(), QStringLiteral("B | Hauptgottesdienst ohne Abendmahl"));
    QCOMPARE(f.entgelt->count(), 4);
    QCOMPARE(f.von->wert(), std::optional<QDateTime>(am(2024, 1, 15, 14, 30)));
    QCOMPARE(f.bis->wert(), std::optional<QDateTime>(am(2024, 1, 15, 16)));
    QCOMPARE(f.km->text(), QStringLiteral("12,5"));
    QCOMPARE(f.bemerkung->text(), QStringLiteral("Orgel\nund Chor"));
    QVERIFY(f.speichern->isEnabled());
    QCOMPARE(f.speichern->text(), QStringLiteral("Änderungen\n Speichern"));
    QCOMPARE(f.zuruecksetzen->text(), QStringLiteral("Änderungen\nZurücksetzen"));
    // Filling the widgets on loading also changes them, and that must not count as an edit by the
    // user.
    QVERIFY(!seite->hatAenderungen());

    // The summary stays as loaded while the choice changes.
    f.gemeinde->setCurrentIndex(f.gemeinde->findText(QStringLiteral("Kirche St. Marien")));
    QVERIFY(f.info->text().contains(QStringLiteral("bei Gemeindehaus")));
    QVERIFY(seite->hatAenderungen());
}

void TestDienstEditSeite::tabFolgtDerLesefolge()
{
    FensterUmgebung u;
    fuelle(u);
    Felder f(u.oeffne<DienstEditSeite>(Route::dienstBearbeiten));
    // The composite fields appear with their inner inputs, as those take the focus. The clear and
    // calendar buttons of the date fields are missing from the list because Tab has to skip them.
    const QList<QWidget*> erwartet{f.gemeinde,       f.entgelt,       f.von->eingabe(),
                                   f.bis->eingabe(), f.km->eingabe(), f.bemerkung->eingabe(),
                                   f.speichern,      f.zuruecksetzen};
    // Asks for as many stops as the list has, eight, starting with the first widget itself.
    QCOMPARE(tabFolge(f.gemeinde, int(erwartet.size())), erwartet);
}

void TestDienstEditSeite::unveraendertSpeichernSchreibtDasselbe()
{
    FensterUmgebung u;
    const Bestand d = fuelle(u);
    // Read before the page is opened, so that a write during loading would show up as a difference
    // too.
    const ResultRows vorher = u.db().query(zeileAbfrage, {d.id});
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    QTest::mouseClick(Felder(seite).speichern, Qt::LeftButton);
    // The page leaves the top once the save is through, so the row is read only after that.
    QTRY_VERIFY(u.navigator.oberste() != seite);
    QCOMPARE(u.meldung(), QStringLiteral("Dienst wurde geändert"));
    const ResultRows nachher = u.db().query(zeileAbfrage, {d.id});
    // Compares each selected column, so a value altered on its way through a widget is found, for
    // example "12,5" turning into a number.
    for (const QString& spalte : vorher.first().columns())
        QCOMPARE(nachher.first()[spalte], vorher.first()[spalte]);
}

void TestDienstEditSeite::dauerInMillisekunden()
{
    FensterUmgebung u;
    const Bestand d = fuelle(u);
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    Felder f(seite);
    // Until the next line the start lies after the old end of 15 January. That is allowed while
    // editing; only the pair present at saving counts.
    tippe(f.von, QStringLiteral("03.03.2024 10:00"));
    tippe(f.bis, QStringLiteral("03.03.2024 11:30"));
    f.gemeinde->setCurrentIndex(f.gemeinde->findText(QStringLiteral("Kirche St. Marien")));
    f.km->zeile()->setText(QStringLiteral("7"));
    // Ctrl+S saves as the button does.
    QTest::keyClick(f.km->zeile(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(u.navigator.oberste() != seite);
    const ResultRow z = u.db().query(zeileAbfrage, {d.id}).first();
    // 10:00 to 11:30 is 90 minutes, and 90 × 60,000 ms = 5,400,000 ms.
    QCOMPARE(z["stundenGenau"].toInt(), 5'400'000);
    QCOMPARE(z["datum_von"].toInt(), am(2024, 3, 3, 10).toMSecsSinceEpoch());
    QCOMPARE(z["datum_bis"].toInt(), am(2024, 3, 3, 11, 30).toMSecsSinceEpoch());
    QCOMPARE(z["gemeinde_id"].toInt(), d.kirche);
    // Pay entry and user were not touched and have to keep their ids, although the save wrote
    // other columns of the row.
    QCOMPARE(z["entgelt_id"].toInt(), d.b);
    QCOMPARE(z["km"], SqlValue(QStringLiteral("7")));
    QCOMPARE(z["benutzer_id"].toInt(), d.benutzer);
}

// "feld" is the object name by which the test finds the date field; each of the two fields has its
// own message for being empty.
void TestDienstEditSeite::leeresDatumSchreibtNichts_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Dienstbeginn") << QStringLiteral("dienstbeginn")
                                  << QStringLiteral("Dienstbeginn festlegen!");
    QTest::newRow("Dienstende") << QStringLiteral("dienstende")
                                << QStringLiteral("Irgendwann muss auch einmal Schluss sein😎");
}

void TestDienstEditSeite::leeresDatumSchreibtNichts()
{
    QFETCH(QString, feld);
    QFETCH(QString, meldung);
    FensterUmgebung u;
    const Bestand d = fuelle(u);
    const ResultRows vorher = u.db().query(zeileAbfrage, {d.id});
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    auto* datum = seite->findChild<DatumZeitFeld*>(feld);
    // Cleared by its own button.
    QTest::mouseClick(datum->findChild<QToolButton*>(QStringLiteral("loeschen")), Qt::LeftButton);
    // Makes sure the button did empty the field, since otherwise the save would go through for the
    // wrong reason.
    QCOMPARE(datum->wert(), std::nullopt);
    Felder(seite).speichern->click();
    QCOMPARE(datum->fehler(), meldung);
    QCOMPARE(u.navigator.oberste(), seite);
    // Both columns are compared whichever field was cleared: a refused save must not write the
    // filled one either.
    QCOMPARE(u.db().query(zeileAbfrage, {d.id}).first()["datum_von"], vorher.first()["datum_von"]);
    QCOMPARE(u.db().query(zeileAbfrage, {d.id}).first()["datum_bis"], vorher.first()["datum_bis"]);
}

void TestDienstEditSeite::endeVorBeginnWirdAbgewiesen()
{
    FensterUmgebung u;
    const Bestand d = fuelle(u);
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    Felder f(seite);
    // 14:00 is half an hour before the stored start of 14:30. The message belongs at the end field
    // alone; the start shows none.
    tippe(f.bis, QStringLiteral("15.01.2024 14:00"));
    f.speichern->click();
    QCOMPARE(f.bis->fehler(), QStringLiteral("Das Dienstende liegt vor dem Dienstbeginn."));
    QCOMPARE(f.von->fehler(), QString());
    QCOMPARE(u.navigator.oberste(), seite);
    // Still the 90 minutes that fuelle() stored, so the refused save wrote nothing.
    QCOMPARE(u.zahl(QStringLiteral("SELECT stundenGenau AS n FROM Dienste WHERE dienste_id = ?"), {d.id}),
             5'400'000);
    // Equal start and end pass.
    tippe(f.bis, QStringLiteral("15.01.2024 14:30"));
    f.speichern->click();
    QTRY_VERIFY(u.navigator.oberste() != seite);
    // 14:30 to 14:30 gives a duration of 0, which is stored like any other. It also shows that the
    // earlier message does not block a corrected input.
    QCOMPARE(u.zahl(QStringLiteral("SELECT stundenGenau AS n FROM Dienste WHERE dienste_id = ?"), {d.id}), 0);
}

void TestDienstEditSeite::zuruecksetzenSchreibtNichts()
{
    FensterUmgebung u;
    const Bestand d = fuelle(u);
    const ResultRows vorher = u.db().query(zeileAbfrage, {d.id});
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    Felder f(seite);
    // From here on each of the six inputs is changed, so an input left out of the reset shows up
    // below.
    f.gemeinde->setCurrentIndex(f.gemeinde->findText(QStringLiteral("Kirche St. Marien")));
    f.entgelt->setCurrentIndex(0);
    tippe(f.von, QStringLiteral("01.02.2025 08:00"));
    QTest::mouseClick(f.bis->findChild<QToolButton*>(QStringLiteral("loeschen")), Qt::LeftButton);
    f.km->zeile()->setText(QStringLiteral("99"));
    f.bemerkung->mehrzeilig()->setPlainText(QStringLiteral("anders"));
    f.speichern->click(); // the message of the empty end shows
    // Without a message standing here, the check for an empty one after the reset would prove
    // nothing.
    QVERIFY(!f.bis->fehler().isEmpty());

    QTest::mouseClick(f.zuruecksetzen, Qt::LeftButton);
    QCOMPARE(f.gemeinde->gewaehlteId(), std::optional<qint64>(d.haus));
    QCOMPARE(f.entgelt->gewaehlteId(), std::optional<qint64>(d.b));
    QCOMPARE(f.von->wert(), std::optional<QDateTime>(am(2024, 1, 15, 14, 30)));
    QCOMPARE(f.bis->wert(), std::optional<QDateTime>(am(2024, 1, 15, 16)));
    QCOMPARE(f.km->text(), QStringLiteral("12,5"));
    QCOMPARE(f.bemerkung->text(), QStringLiteral("Orgel\nund Chor"));
    QCOMPARE(f.bis->fehler(), QString());
    // After the reset the page counts as unchanged again, so leaving it would not ask.
    QVERIFY(!seite->hatAenderungen());
    QCOMPARE(u.navigator.oberste(), seite);
    // The reset works on the page alone: the row is still the one read at the start, and the page
    // stays open.
    const ResultRows nachher = u.db().query(zeileAbfrage, {d.id});
    for (const QString& spalte : vorher.first().columns())
        QCOMPARE(nachher.first()[spalte], vorher.first()[spalte]);
}

// Only capital A, B and C have a colour of their own. D, V, a small "a" and the empty group share
// the brown, so the match depends on case and has a fallback.
void TestDienstEditSeite::gruppenFarben_data()
{
    QTest::addColumn<QString>("gruppe");
    QTest::addColumn<QColor>("hell");
    QTest::newRow("A lila") << QStringLiteral("A") << QColor(0x9C, 0x27, 0xB0);
    QTest::newRow("B orange") << QStringLiteral("B") << QColor(0xFF, 0x98, 0x00);
    QTest::newRow("C grün") << QStringLiteral("C") << QColor(0x4C, 0xAF, 0x50);
    QTest::newRow("D braun") << QStringLiteral("D") << QColor(0x79, 0x55, 0x48);
    QTest::newRow("V braun") << QStringLiteral("V") << QColor(0x79, 0x55, 0x48);
    QTest::newRow("klein a braun") << QStringLiteral("a") << QColor(0x79, 0x55, 0x48);
    QTest::newRow("leer braun") << QString() << QColor(0x79, 0x55, 0x48);
}

void TestDienstEditSeite::gruppenFarben()
{
    QFETCH(QString, gruppe);
    QFETCH(QColor, hell);
    QCOMPARE(DienstEditSeite::gruppenFarbe(gruppe, false), hell);
    // On the dark theme a lighter tone of the same colour.
    const QColor dunkel = DienstEditSeite::gruppenFarbe(gruppe, true);
    QVERIFY(dunkel.lightness() > hell.lightness());
    // The hue is an angle in degrees; up to 24 apart still counts as the same colour.
    QVERIFY(qAbs(dunkel.hslHue() - hell.hslHue()) < 25);

    // The entries of the drop-down carry the colour of their group.
    FensterUmgebung u;
    fuelle(u);
    // Inserted before the page is opened, so that the drop-down contains it on loading. For group
    // B, for example, its entry reads "B | Probe".
    const qint64 id = u.entgelt(gruppe, QStringLiteral("Probe"), 1.0);
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    auto* entgelt = seite->findChild<IdAuswahl*>(QStringLiteral("entgeltAuswahl"));
    // Looks the entry up by id, since its position depends on the group being tested. findData()
    // returns -1 if there is none.
    const int zeile = entgelt->findData(QVariant::fromValue(id));
    QVERIFY(zeile >= 0);
    QCOMPARE(entgelt->itemText(zeile), gruppe + QStringLiteral(" | Probe"));
    // A window colour with a lightness below 128 counts as dark. Asking the page's own palette
    // lets the test pass under a light and a dark theme alike.
    QCOMPARE(
        entgelt->itemData(zeile, Qt::ForegroundRole).value<QBrush>().color(),
        DienstEditSeite::gruppenFarbe(gruppe, seite->palette().color(QPalette::Window).lightness() < 128));
}

// Deletes either the service or one of the two rows it refers to, the place or the pay entry. All
// three have to end in the same state, with nothing to edit.
void TestDienstEditSeite::verschwundenerDienst_data()
{
    QTest::addColumn<QString>("loeschen");
    QTest::newRow("Dienst") << QStringLiteral("DELETE FROM Dienste");
    QTest::newRow("Dienstgeber") << QStringLiteral("DELETE FROM Gemeinde WHERE name = 'Gemeindehaus'");
    QTest::newRow("Vergütung") << QStringLiteral("DELETE FROM EntgeltTabelle WHERE gruppe = 'B'");
}

void TestDienstEditSeite::verschwundenerDienst()
{
    QFETCH(QString, loeschen);
    FensterUmgebung u;
    fuelle(u);
    // Happens before the page is opened, while bearbeiteDienstNr still holds the number of the
    // service.
    u.db().execute(loeschen);
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    Felder f(seite);
    QCOMPARE(f.info->text(), QStringLiteral("Dieser Diensteinsatz ist nicht mehr vorhanden."));
    QVERIFY(!f.speichern->isEnabled());
    QVERIFY(!seite->istGeladen());
    // Called directly, because the disabled button no longer triggers it. Without a loaded record
    // it must neither write nor leave the page.
    seite->_updateRecord();
    QCOMPARE(u.navigator.oberste(), seite);
    QVERIFY(!seite->hatAenderungen());
    // A service that is still there has to keep its 5,400,000 ms. Where the services themselves
    // were deleted the count is 0 anyway.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste WHERE stundenGenau <> 5400000")), 0);
    // Leaving asks nothing: there is nothing to lose.
    seite->zurueck();
    QTRY_VERIFY(u.navigator.oberste() != seite);
}

void TestDienstEditSeite::geloeschtWaehrendDerBearbeitung()
{
    FensterUmgebung u;
    const Bestand d = fuelle(u);
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    Felder f(seite);
    f.km->zeile()->setText(QStringLiteral("30"));
    // Removes the row under the open page, so the save meets a record that was there on loading.
    u.db().execute(QStringLiteral("DELETE FROM Dienste WHERE dienste_id = ?"), {d.id});
    f.speichern->click();
    QCOMPARE(u.navigator.oberste(), seite);
    QCOMPARE(u.meldung(), QStringLiteral("Dieser Diensteinsatz ist nicht mehr vorhanden."));
    QVERIFY(!f.speichern->isEnabled());
    // The typed text stays readable although it can no longer be saved from here.
    QCOMPARE(f.km->text(), QStringLiteral("30"));
    // The save must not bring the service back as a new row.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste")), 0);
}

void TestDienstEditSeite::schreibFehlerBehaeltDieEingaben()
{
    FensterUmgebung u;
    const Bestand d = fuelle(u);
    // The trigger makes each UPDATE on the table fail inside SQLite while reading still works, so
    // the page loads normally and only the save breaks.
    u.db().executeScript(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON Dienste "
                                        "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    Felder f(seite);
    f.km->zeile()->setText(QStringLiteral("30"));
    f.speichern->click();
    QTRY_VERIFY(
        u.meldung().startsWith(QStringLiteral("Speichern fehlgeschlagen. Die Eingaben bleiben erhalten.")));
    QCOMPARE(u.navigator.oberste(), seite);
    QCOMPARE(f.km->text(), QStringLiteral("30"));
    // Unlike with a deleted service, another attempt may succeed, so the button stays usable.
    QVERIFY(f.speichern->isEnabled());
    QCOMPARE(u.db().query(zeileAbfrage, {d.id}).first()["km"], SqlValue(QStringLiteral("12,5")));
}

void TestDienstEditSeite::verlassenMitAenderungenFragt()
{
    FensterUmgebung u;
    fuelle(u);
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    // Unchanged, it leaves without a question.
    seite->zurueck();
    QTRY_VERIFY(u.navigator.oberste() != seite);

    seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    Felder f(seite);
    f.km->zeile()->setText(QStringLiteral("30"));
    DialogAntwort antwort;
    // Set up before zurueck(), because the dialog opens during that call and has to be answered
    // there; "gezeigt" is read straight after it.
    antwort.beim(QStringLiteral("weiterBearbeitenButton"));
    seite->zurueck();
    QVERIFY(antwort.gezeigt);
    QCOMPARE(antwort.titel, QStringLiteral("Änderungen verwerfen?"));
    QCOMPARE(u.navigator.oberste(), seite);
    QCOMPARE(f.km->text(), QStringLiteral("30"));

    // Escape asks the same; after the dialog the window takes the keys again.
    u.navigator.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&u.navigator));
    f.km->zeile()->setFocus();
    // Clears "gezeigt" and the title of the first dialog, so the check below can only be met by a
    // second one.
    antwort = {};
    antwort.beim(QStringLiteral("verwerfenButton"));
    QTest::keyClick(f.km->zeile(), Qt::Key_Escape);
    QTRY_VERIFY(antwort.gezeigt);
    QTRY_VERIFY(u.navigator.oberste() != seite);
}

// A start stored far outside any calendar (9e18 ms) and a NULL km, as
// another program left them: the date field is empty as on the list, leaving
// asks nothing, saving asks for a start and changes nothing; a start typed
// then is written, and the km the user left alone stays NULL.
void TestDienstEditSeite::datumAusserhalbJedesKalendersBleibtLeerUndGespeichert()
{
    FensterUmgebung u;
    const Bestand d = fuelle(u);
    // Fits into a signed 64-bit integer, whose limit is about 9.22e18, but as milliseconds it lies
    // hundreds of millions of years ahead.
    const QString fern = QStringLiteral("9000000000000000000");
    u.db().execute(
        QStringLiteral("UPDATE Dienste SET datum_von = %1, km = NULL WHERE dienste_id = ?").arg(fern),
        {d.id});
    // quote() returns the value as an SQL literal, so a NULL reads as the text "NULL" and can be
    // told from an empty string. The column name is put into the statement with arg(), as a
    // placeholder can only stand for a value.
    const auto gespeichert = [&](const char* spalte) {
        return u.db()
            .query(QStringLiteral("SELECT quote(%1) AS q FROM Dienste WHERE dienste_id = ?")
                       .arg(QLatin1String(spalte)),
                   {d.id})
            .value(0)[QStringLiteral("q")]
            .toText();
    };
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    Felder f(seite);
    QCOMPARE(f.von->wert(), std::nullopt);
    QCOMPARE(f.von->eingabe()->text(), QString());
    // The summary leaves the start blank as well and goes straight on to the end, which is still
    // readable.
    QVERIFY2(f.info->text().contains(QStringLiteral("\nvon \nbis ")), qPrintable(f.info->text()));
    QVERIFY(f.bis->wert());
    // The empty field differs from the stored number, but the user did not cause that, so it is no
    // change.
    QVERIFY(!seite->hatAenderungen());
    seite->zurueck();
    QTRY_VERIFY(u.navigator.oberste() != seite);

    seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    // "f" points into the page that was just left; the reopened page needs its own set of
    // pointers.
    Felder g(seite);
    g.speichern->click();
    QCOMPARE(g.von->fehler(), QStringLiteral("Dienstbeginn festlegen!"));
    QCOMPARE(u.navigator.oberste(), seite);
    // The refused save must keep the number digit for digit, even though the page cannot show it.
    QCOMPARE(gespeichert("datum_von"), fern);

    tippe(g.von, QStringLiteral("15.01.2024 14:00"));
    g.speichern->click();
    QTRY_VERIFY(u.navigator.oberste() != seite);
    QCOMPARE(gespeichert("datum_von"), QString::number(am(2024, 1, 15, 14).toMSecsSinceEpoch()));
    QCOMPARE(gespeichert("km"), QStringLiteral("NULL"));
    // From the typed 14:00 to the untouched end at 16:00 is two hours, 7,200,000 ms.
    QCOMPARE(gespeichert("stundenGenau"), QString::number(2 * 3600000));
}

void TestDienstEditSeite::abgerechneterDienstFragtVorDemAendern()
{
    FensterUmgebung u;
    const Bestand d = fuelle(u);
    const qint64 am5 = QDateTime(QDate(2027, 1, 5), QTime(9, 0)).toMSecsSinceEpoch();
    // Records the service as billed by PDF in the same database file, before the page is opened.
    // The date given here is the one the dialog names later, "5. Januar 2027".
    AbrechnungsDaten(u.datenbankPfad())
        .vermerke(d.benutzer, AbrechnungsArt::Pdf, am5, QStringLiteral("m.pdf"), {d.id});
    // Reads the table anew on each call, so it shows what is stored and not what the input holds.
    const auto km = [&] {
        return u.db().query(zeileAbfrage, {d.id}).value(0)[QStringLiteral("km")].toText();
    };

    // Saved unchanged, nothing to ask.
    auto* seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    {
        // If the question did appear, it would be cancelled and "gezeigt" would be true. The block
        // ends this helper before the next one is set up for the real question.
        DialogAntwort keine;
        keine.beim(QStringLiteral("abbruchButton"));
        Felder(seite).speichern->click();
        QVERIFY(!keine.gezeigt);
    }
    QTRY_VERIFY(u.navigator.oberste() != seite);

    // Changed: asked first; "Abbrechen" writes nothing and keeps the input.
    seite = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    Felder f(seite);
    f.km->zeile()->setText(QStringLiteral("30"));
    DialogAntwort antwort;
    antwort.beim(QStringLiteral("abbruchButton"));
    f.speichern->click();
    QVERIFY(antwort.gezeigt);
    QCOMPARE(antwort.titel, QStringLiteral("Dieser Diensteinsatz ist schon abgerechnet. Trotzdem ändern?"));
    QCOMPARE(antwort.text,
             QStringLiteral("Er ist abgerechnet am 5. Januar 2027 (PDF). Die damals geschriebene "
                            "Datei bleibt, wie sie ist."));
    QCOMPARE(u.navigator.oberste(), seite);
    // The input holds "30" at this point, while the table keeps the old value.
    QCOMPARE(km(), QStringLiteral("12,5"));

    antwort = {};
    antwort.beim(QStringLiteral("trotzdemButton"));
    // Pressed again without retyping: the "30" kept after the cancelled question is what gets
    // written now.
    f.speichern->click();
    QVERIFY(antwort.gezeigt);
    QTRY_VERIFY(u.navigator.oberste() != seite);
    QCOMPARE(km(), QStringLiteral("30"));
}

QTEST_MAIN(TestDienstEditSeite)
#include "test_dienst_edit_seite.moc"
