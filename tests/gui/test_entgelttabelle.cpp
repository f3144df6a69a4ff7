/*
 * Drives the pay rate list and its form through mouse and keyboard and checks the result on screen
 * and in the table EntgeltTabelle. The tests store rows, open a screen by its route and follow the
 * global bearbeiteEntgeltNr, which tells the form whether to add or which row to edit. Much of the
 * work concerns the hour factor, which has several shapes: digits set into a pattern with a comma
 * while typing, a text with a point after a save attempt, and a floating point number in the
 * table. As the first save attempt rewrites the factor field, its typed form has to be checked
 * before saving.
 */
#include "bausteine/formular_feld.h"
#include "bausteine/runder_add_button.h"
#include "bausteine/stammdaten_karte.h"
#include "screens/entgelttabelle/entgelttabelle_add_seite.h"
#include "screens/entgelttabelle/entgelttabelle_seite.h"
#include "shell/route_namen.h"
#include "stammdaten_griffe.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// anzahl services of the user with the pay rate, at one employer.
void dienste(FensterUmgebung& u, qint64 benutzer, qint64 entgelt, int anzahl)
{
    // One service of an hour per day from 1 March 2026 on. The employer is fixed to id 1, so the
    // calling test creates an employer first.
    const QDateTime von(QDate(2026, 3, 1), QTime(10, 0));
    for (int i = 0; i < anzahl; ++i)
        u.dienst(benutzer, 1, entgelt, von.addDays(i), von.addDays(i).addSecs(3600));
}

// Counts by pay rate alone, across all users, to show that a deletion reaches beyond the selected
// one.
qint64 diensteMit(FensterUmgebung& u, qint64 entgelt)
{
    return u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste WHERE entgelt_id = ?"), {entgelt});
}

// For the single-line inputs of this form, where the tests need cursor, selection or length limit
// of the QLineEdit itself.
QLineEdit* zeile(QWidget* seite, const QString& name)
{
    return feld(seite, name)->zeile();
}

// Asks the database for the row, so the checks do not depend on what the form or the list
// displays.
ResultRow gespeichert(FensterUmgebung& u, qint64 id)
{
    return u.db().query(holeEntgeltMitNr(id)).value(0);
}

// Sets the id before opening, because the form takes its mode and its row from the global and not
// from the route.
EntgeltTabelleAddSeite* bearbeite(FensterUmgebung& u, qint64 id)
{
    bearbeiteEntgeltNr = id;
    return u.oeffne<EntgeltTabelleAddSeite>(Route::entgeltBearbeiten);
}

} // namespace

// Qt Test calls the private slots one after another, with init() before each of them and before
// each row of a data table.
class TestEntgeltTabelle : public QObject {
    Q_OBJECT

private slots:
    void init();

    // The list.
    void leereListe();
    void kartenZeigenGruppeArtUndFaktorOhneFarben();
    void bestaetigtesLoeschenEntferntDieDiensteAllerBenutzer();
    void formulareBekommenIhrGlobalUndDieListeLaedtNeu();
    void listeMitDerTastatur();

    // The form.
    void felderUndModus();
    void gruppeWirdGrossGeschrieben();
    // Belongs to the next slot by its name alone. Its rows each run that test once, in a fresh
    // FensterUmgebung.
    void faktorGetipptUndGespeichert_data();
    void faktorGetipptUndGespeichert();
    void gespeicherterFaktorWirdMitKommaGezeigt_data();
    void gespeicherterFaktorWirdMitKommaGezeigt();
    void unendlicherFaktorWirdAbgewiesen_data();
    void unendlicherFaktorWirdAbgewiesen();
    void pflichtfelderUndNormalisierterFaktor();
    void aktualisierenNenntDieAlteGruppe();
    void zuruecksetzenLeertAuchImBearbeitungsmodus();
    void gespeicherteNullTexteBleibenLeer();
    void fehlgeschlagenesSpeichernBehaeltDieEingaben();
    void formularMitDerTastatur();
};

void TestEntgeltTabelle::init()
{
    // Tests here leave ids in bearbeiteEntgeltNr and gewaehlteBenutzerNr. Resetting them keeps the
    // order of the tests from mattering.
    TestUmgebung::globaleZuruecksetzen();
}

void TestEntgeltTabelle::leereListe()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<EntgeltTabelleSeite>(Route::entgelttabelle);
    QVERIFY(seite);
    QCOMPARE(seite->titel(), QStringLiteral("Entgelt/Vergütung verwalten"));
    QVERIFY(karten(seite).isEmpty());
    QVERIFY(seite->findChild<RunderAddButton*>(QStringLiteral("addButton"))->isVisible());
    // This list brings no actions of its own for the title bar.
    QVERIFY(seite->titelAktionen().isEmpty());
}

void TestEntgeltTabelle::kartenZeigenGruppeArtUndFaktorOhneFarben()
{
    FensterUmgebung u;
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst mit Abendmahl"), 3.0);
    u.entgelt(QStringLiteral("D"), QStringLiteral("Taufe bis 30 Min."), 1.5);
    u.entgelt(QStringLiteral("D"), QStringLiteral("Taufe mehr als 60 Min."), 2.25);
    // Only gruppe is named here, so this row has neither a kind of service nor a factor to show.
    u.db().execute(QStringLiteral("INSERT INTO EntgeltTabelle (gruppe) VALUES (NULL)"));
    auto* seite = u.oeffne<EntgeltTabelleSeite>(Route::entgelttabelle);

    const QList<StammdatenKarte*> alle = karten(seite);
    QCOMPARE(alle.size(), 4);
    QCOMPARE(alle.at(0)->titel(), QStringLiteral("Gruppe: A"));
    // The card writes the factor with a point and at least one decimal, 3.0 and not 3, but keeps a
    // second one where it counts, as in 2.25.
    QCOMPARE(alle.at(0)->text(), QStringLiteral("Hauptgottesdienst mit Abendmahl\n3.0 Std."));
    QCOMPARE(alle.at(1)->text(), QStringLiteral("Taufe bis 30 Min.\n1.5 Std."));
    QCOMPARE(alle.at(2)->text(), QStringLiteral("Taufe mehr als 60 Min.\n2.25 Std."));
    QCOMPARE(alle.at(3)->titel(), QStringLiteral("Gruppe: "));
    // Without kind and factor, the first line is empty and the second holds only the unit.
    QCOMPARE(alle.at(3)->text(), QStringLiteral("\n Std."));
    // The cards carry no group colours: the title is drawn like any card's.
    for (StammdatenKarte* k : alle) {
        auto* titel = k->findChild<QLabel*>(QStringLiteral("kartenTitel"));
        // Compared with the page's own palette instead of a fixed colour, so the check holds under
        // light and dark themes.
        QCOMPARE(titel->palette().color(QPalette::WindowText), seite->palette().color(QPalette::WindowText));
        QVERIFY(titel->styleSheet().isEmpty());
    }
}

void TestEntgeltTabelle::bestaetigtesLoeschenEntferntDieDiensteAllerBenutzer()
{
    FensterUmgebung u;
    const qint64 maxi = u.benutzer(QStringLiteral("Maxi")), moritz = u.benutzer(QStringLiteral("Moritz"));
    // Creates the employer that dienste() uses as id 1.
    u.gemeinde(QStringLiteral("St. Georg"));
    const qint64 taufe = u.entgelt(QStringLiteral("D"), QStringLiteral("Taufe bis 30 Min."), 1.5);
    const qint64 andere = u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    // The rate to be deleted has 2 services of the selected user and 3 of the other one. The 4
    // services with the second rate must survive.
    dienste(u, maxi, taufe, 2);
    dienste(u, moritz, taufe, 3);
    dienste(u, moritz, andere, 4);
    gewaehlteBenutzerNr = maxi;
    auto* seite = u.oeffne<EntgeltTabelleSeite>(Route::entgelttabelle);

    DialogAntwort antwort;
    // Has to stand before the click that raises the question; gezeigt records that it was shown.
    antwort.beim(QStringLiteral("loeschenButton"));
    QTest::mouseClick(karte(seite, taufe)->teil(StammdatenKarte::Teil::Loeschen), Qt::LeftButton);
    QTRY_VERIFY(antwort.gezeigt);
    QTRY_COMPARE(karten(seite).size(), 1);
    QCOMPARE(karten(seite).first()->id(), andere);
    // None may remain, not even the 3 of the user who is not selected.
    QCOMPARE(diensteMit(u, taufe), 0);
    QCOMPARE(diensteMit(u, andere), 4);
}

void TestEntgeltTabelle::formulareBekommenIhrGlobalUndDieListeLaedtNeu()
{
    FensterUmgebung u;
    const qint64 a = u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    auto* seite = u.oeffne<EntgeltTabelleSeite>(Route::entgelttabelle);

    // A stale id that the add button has to replace with -1, or the form would try to edit row 42.
    bearbeiteEntgeltNr = 42;
    QTest::mouseClick(seite->findChild<RunderAddButton*>(QStringLiteral("addButton")), Qt::LeftButton);
    auto* formular = qobject_cast<EntgeltTabelleAddSeite*>(u.navigator.oberste());
    QVERIFY(formular);
    QCOMPARE(formular->titel(), QStringLiteral("Entgelt/Vergütung hinzufügen"));
    QCOMPARE(bearbeiteEntgeltNr, -1);
    // Stored while the form is open. The list can show it only by reading the table again once the
    // form has closed.
    u.entgelt(QStringLiteral("B"), QStringLiteral("Neu"), 2.5);
    formular->schliessen();
    QCOMPARE(karten(seite).size(), 2);

    QTest::mouseClick(karte(seite, a)->teil(StammdatenKarte::Teil::Bearbeiten), Qt::LeftButton);
    formular = qobject_cast<EntgeltTabelleAddSeite*>(u.navigator.oberste());
    QVERIFY(formular);
    QCOMPARE(formular->titel(), QStringLiteral("Entgelt/Vergütung bearbeiten"));
    QCOMPARE(bearbeiteEntgeltNr, a);
    QVERIFY(formular->istBearbeitung());
}

void TestEntgeltTabelle::listeMitDerTastatur()
{
    FensterUmgebung u;
    const qint64 a = u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    auto* seite = u.oeffne<EntgeltTabelleSeite>(Route::entgelttabelle);
    const auto fokus = [] { return QApplication::focusWidget(); };
    // The focus may settle only after the page is shown, so the test waits for the first card's
    // box before it sends keys.
    QTRY_COMPARE(fokus(), karte(seite, a)->defaultBox());

    // Tab to the edit button, Enter opens the form, Escape comes back.
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QTest::keyClick(fokus(), Qt::Key_Return);
    QTRY_VERIFY(qobject_cast<EntgeltTabelleAddSeite*>(u.navigator.oberste()));
    QCOMPARE(bearbeiteEntgeltNr, a);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The focus returns to the edit button that opened the form, not to the first control of the
    // card.
    QTRY_COMPARE(fokus(), karte(seite, a)->teil(StammdatenKarte::Teil::Bearbeiten));

    QTest::keyClick(fokus(), Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(qobject_cast<EntgeltTabelleAddSeite*>(u.navigator.oberste()));
    QCOMPARE(bearbeiteEntgeltNr, -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(u.navigator.oberste(), seite);

    DialogAntwort antwort;
    antwort.beim(QStringLiteral("loeschenButton"));
    // Delete acts on the card that holds the focus, so the focus has to be back on it before the
    // key is sent.
    QTRY_COMPARE(fokus(), karte(seite, a)->teil(StammdatenKarte::Teil::Bearbeiten));
    QTest::keyClick(fokus(), Qt::Key_Delete);
    QTRY_VERIFY(antwort.gezeigt);
    // The question names the rate by its kind of service, not by its group letter, which several
    // rates may share.
    QCOMPARE(antwort.titel, QStringLiteral("Soll der Vergütungssatz\nHauptgottesdienst\ngelöscht werden?"));
    QTRY_VERIFY(karten(seite).isEmpty());
}

void TestEntgeltTabelle::felderUndModus()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<EntgeltTabelleAddSeite>(Route::entgeltHinzufuegen);
    QCOMPARE(seite->felder().size(), 3);
    QCOMPARE(seite->felder().at(0)->label(), QStringLiteral("Gruppe"));
    QCOMPARE(seite->felder().at(1)->label(), QStringLiteral("Organistendienst/Chorproben"));
    QCOMPARE(seite->felder().at(2)->label(), QStringLiteral("Stundenfaktor"));
    QCOMPARE(zeile(seite, QStringLiteral("gruppe"))->maxLength(), 1);
    QCOMPARE(zeile(seite, QStringLiteral("artDesDienstes"))->maxLength(), 128);
    QCOMPARE(feld(seite, QStringLiteral("artDesDienstes"))->zaehler()->text(), QStringLiteral("0/128"));
    QCOMPARE(zeile(seite, QStringLiteral("stundenFaktor"))->placeholderText(), QStringLiteral("#,## Std."));
    QCOMPARE(knopf(seite, QStringLiteral("speichernButton"))->text(), QStringLiteral("Speichern"));
    QVERIFY(!seite->istBearbeitung());

    // A number up to 0 adds; the route only names the screen.
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    // The edit route is opened here with 0, and the form still adds: only a number above 0 makes
    // it edit.
    bearbeiteEntgeltNr = 0;
    QVERIFY(!u.oeffne<EntgeltTabelleAddSeite>(Route::entgeltBearbeiten)->istBearbeitung());
    // The variable now points to the newly opened form. Id 1 is the rate stored a few lines above.
    seite = bearbeite(u, 1);
    QVERIFY(seite->istBearbeitung());
    QCOMPARE(knopf(seite, QStringLiteral("speichernButton"))->text(), QStringLiteral("Aktualisieren"));
}

void TestEntgeltTabelle::gruppeWirdGrossGeschrieben()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<EntgeltTabelleAddSeite>(Route::entgeltHinzufuegen);
    QLineEdit* gruppe = zeile(seite, QStringLiteral("gruppe"));
    // Without Shift this key types a small a, so the capital in the field comes from the form.
    QTest::keyClick(gruppe, Qt::Key_A);
    QCOMPARE(gruppe->text(), QStringLiteral("A"));
    // The cursor has to stand behind the letter although the text was replaced by its capital.
    QCOMPARE(gruppe->cursorPosition(), 1);
    QTest::keyClick(gruppe, Qt::Key_B);
    QCOMPARE(gruppe->text(), QStringLiteral("A")); // one character only
    // The field holds a single character and refuses another one while full. With the old letter
    // selected, the new one takes its place.
    gruppe->selectAll();
    QTest::keyClicks(gruppe, QStringLiteral("d"));
    QCOMPARE(gruppe->text(), QStringLiteral("D"));
}

void TestEntgeltTabelle::faktorGetipptUndGespeichert_data()
{
    // The three columns follow one input through its stations: the keys pressed, the text in the
    // field before saving, the number in the table.
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<double>("gespeichertAls");
    // The first digit goes before the comma and the next ones behind it; places still open show as
    // #. So 3 and 0 give 3,0# and are stored as 3.0.
    QTest::newRow("3 dann 0") << "30"
                              << "3,0#" << 3.0;
    // An empty factor is no error: the form stores 1.5 in its place.
    QTest::newRow("leer") << ""
                          << "" << 1.5;
    QTest::newRow("2,25") << "225"
                          << "2,25" << 2.25;
    // Open places do not count, so 1,## is read as 1.
    QTest::newRow("nur 1") << "1"
                           << "1,##" << 1.0;
    // The letter is dropped and does not use up a place, so 1 and 7 end up next to each other.
    QTest::newRow("Buchstaben verworfen") << "1x7"
                                          << "1,7#" << 1.7;
    // A leading separator stands for "0,": half an hour, not five.
    QTest::newRow(",5") << ",5"
                        << "0,5#" << 0.5;
    QTest::newRow(".25") << ".25"
                         << "0,25" << 0.25;
    // The second separator adds nothing, so the result is the same as with one.
    QTest::newRow(",,5") << ",,5"
                         << "0,5#" << 0.5;
}

void TestEntgeltTabelle::faktorGetipptUndGespeichert()
{
    QFETCH(QString, getippt);
    QFETCH(QString, gezeigt);
    QFETCH(double, gespeichertAls);
    FensterUmgebung u;
    auto* seite = u.oeffne<EntgeltTabelleAddSeite>(Route::entgeltHinzufuegen);
    QTest::keyClicks(zeile(seite, QStringLiteral("gruppe")), QStringLiteral("c"));
    QTest::keyClicks(zeile(seite, QStringLiteral("artDesDienstes")), QStringLiteral("Predigtgottesdienst"));
    QTest::keyClicks(zeile(seite, QStringLiteral("stundenFaktor")), getippt);
    // Checked before the click, since the save puts a normalised text into this field.
    QCOMPARE(zeile(seite, QStringLiteral("stundenFaktor"))->text(), gezeigt);
    knopf(seite, QStringLiteral("speichernButton"))->click();

    QCOMPARE(meldungen(seite), QStringList());
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    QCOMPARE(u.meldung(), QString());
    // The table was empty before, so the new rate has id 1.
    const ResultRow z = gespeichert(u, 1);
    QCOMPARE(z["gruppe"], SqlValue(QStringLiteral("C")));
    QCOMPARE(z["stundenFaktor"], SqlValue(gespeichertAls));
    // A new rate does not carry the default mark, and it gets no background colour.
    QCOMPARE(z["entgeltDefault"], SqlValue(0));
    QVERIFY(z["backgroundcolor"].isNull());
}

void TestEntgeltTabelle::gespeicherterFaktorWirdMitKommaGezeigt_data()
{
    QTest::addColumn<double>("faktor");
    QTest::addColumn<QString>("gezeigt");
    QTest::newRow("3.0") << 3.0 << "3,0";
    QTest::newRow("1.5") << 1.5 << "1,5";
    QTest::newRow("2.25") << 2.25 << "2,25";
    // A stored factor may have two digits before the comma, although typed digits put the comma
    // after the first one.
    QTest::newRow("10.0") << 10.0 << "10,0";
    // Zero is a real value and is shown as such; it is not taken for a missing factor.
    QTest::newRow("0.0") << 0.0 << "0,0";
}

void TestEntgeltTabelle::gespeicherterFaktorWirdMitKommaGezeigt()
{
    QFETCH(double, faktor);
    QFETCH(QString, gezeigt);
    FensterUmgebung u;
    // The last argument sets the default mark, which the check of entgeltDefault below expects to
    // find unchanged after the save.
    const qint64 id = u.entgelt(QStringLiteral("D"), QStringLiteral("Taufe"), faktor, true);
    auto* seite = bearbeite(u, id);
    QCOMPARE(zeile(seite, QStringLiteral("stundenFaktor"))->text(), gezeigt);
    // Saved unchanged, the number stays; the mark stays too.
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    // The text shown with a comma has to be read back as the same number, also for 10.0 and 0.0.
    QCOMPARE(gespeichert(u, id)["stundenFaktor"], SqlValue(faktor));
    QCOMPARE(gespeichert(u, id)["entgeltDefault"], SqlValue(1));
    QCOMPARE(u.meldung(), QStringLiteral("Daten von D wurden aktualisiert."));
}

void TestEntgeltTabelle::unendlicherFaktorWirdAbgewiesen_data()
{
    QTest::addColumn<QString>("fremderWert"); // SQL text of the stored factor
    // This literal is beyond the range of a double, and SQLite stores it as infinity.
    QTest::newRow("unendlich") << "1e999";
    QTest::newRow("minus unendlich") << "-1e999";
    // SQLite keeps a text that is no number as text even in a numeric column, so the form can meet
    // one here.
    QTest::newRow("Text") << "'zwei'";
}

void TestEntgeltTabelle::unendlicherFaktorWirdAbgewiesen()
{
    QFETCH(QString, fremderWert);
    FensterUmgebung u;
    // Only rows written by other programs can hold such a factor.
    u.db().execute(QStringLiteral("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor) "
                                  "VALUES ('A', 'Fremd', %1)")
                       .arg(fremderWert));
    // quote() turns the stored value into its SQL text. That makes infinity, minus infinity and
    // text comparable in the same way before and after the refused save.
    const QString vorher = u.db()
                               .query(QStringLiteral("SELECT quote(stundenFaktor) AS q FROM EntgeltTabelle"))
                               .value(0)["q"]
                               .toText();
    auto* seite = bearbeite(u, 1);
    // Nothing was typed, so the refusal concerns the value as it was loaded. An unusable factor
    // must not quietly become the 1.5 of an empty one.
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(u.navigator.oberste(), seite);
    QCOMPARE(meldungen(seite),
             QStringList{QStringLiteral("Der Stundenfaktor muss eine Zahl sein, z.B.: 2,25")});
    QCOMPARE(u.db()
                 .query(QStringLiteral("SELECT quote(stundenFaktor) AS q FROM EntgeltTabelle"))
                 .value(0)["q"]
                 .toText(),
             vorher);

    // A typed factor replaces it and saves.
    QLineEdit* faktor = zeile(seite, QStringLiteral("stundenFaktor"));
    // Selecting everything lets the new digits replace the old content instead of being added to
    // it.
    faktor->selectAll();
    QTest::keyClicks(faktor, QStringLiteral("25"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    // The factor is multiplied by 10 to compare whole numbers: 25 was typed, 2.5 is stored, and 25
    // comes back.
    QCOMPARE(u.zahl(QStringLiteral("SELECT stundenFaktor * 10 AS n FROM EntgeltTabelle")), 25);
}

void TestEntgeltTabelle::pflichtfelderUndNormalisierterFaktor()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<EntgeltTabelleAddSeite>(Route::entgeltHinzufuegen);
    // Group and kind stay empty on purpose, so the save is refused while the factor is valid.
    QTest::keyClicks(zeile(seite, QStringLiteral("stundenFaktor")), QStringLiteral("3"));
    QCOMPARE(zeile(seite, QStringLiteral("stundenFaktor"))->text(), QStringLiteral("3,##"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    QCOMPARE(meldungen(seite), (QStringList{QStringLiteral("Gruppenbezeichnung eingeben, z.B.: A"),
                                            QStringLiteral("Beschreibung z.B.: Gottesdienst mit Taufe")}));
    // The factor shows its normalised text from the first attempt on.
    QCOMPARE(zeile(seite, QStringLiteral("stundenFaktor"))->text(), QStringLiteral("3.00"));
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM EntgeltTabelle")), 0);

    QTest::keyClicks(zeile(seite, QStringLiteral("gruppe")), QStringLiteral("a"));
    QTest::keyClicks(zeile(seite, QStringLiteral("artDesDienstes")), QStringLiteral("Hauptgottesdienst"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    // The second attempt starts from the normalised 3.00 and not from the typed 3,##, and it has
    // to give the same number.
    QCOMPARE(gespeichert(u, 1)["stundenFaktor"], SqlValue(3.0));
}

void TestEntgeltTabelle::aktualisierenNenntDieAlteGruppe()
{
    FensterUmgebung u;
    const qint64 id = u.entgelt(QStringLiteral("C"), QStringLiteral("Predigtgottesdienst"), 2.0);
    auto* liste = u.oeffne<EntgeltTabelleSeite>(Route::entgelttabelle);
    QTest::mouseClick(karte(liste, id)->teil(StammdatenKarte::Teil::Bearbeiten), Qt::LeftButton);
    auto* seite = qobject_cast<EntgeltTabelleAddSeite*>(u.navigator.oberste());
    QVERIFY(seite);
    QLineEdit* gruppe = zeile(seite, QStringLiteral("gruppe"));
    // Needed because the field already holds its one allowed letter.
    gruppe->selectAll();
    QTest::keyClicks(gruppe, QStringLiteral("d"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(u.navigator.oberste(), liste);
    // The message names the group as it was before the change, while the card below already shows
    // D.
    QCOMPARE(u.meldung(), QStringLiteral("Daten von C wurden aktualisiert."));
    QCOMPARE(karten(liste).first()->titel(), QStringLiteral("Gruppe: D"));
    QCOMPARE(karten(liste).first()->text(), QStringLiteral("Predigtgottesdienst\n2.0 Std."));
}

void TestEntgeltTabelle::zuruecksetzenLeertAuchImBearbeitungsmodus()
{
    FensterUmgebung u;
    const qint64 id = u.entgelt(QStringLiteral("C"), QStringLiteral("Predigtgottesdienst"), 2.0);
    auto* seite = bearbeite(u, id);
    QCOMPARE(zeile(seite, QStringLiteral("gruppe"))->text(), QStringLiteral("C"));
    knopf(seite, QStringLiteral("zuruecksetzenButton"))->click();
    for (FormularFeld* f : seite->felder())
        QVERIFY2(f->text().isEmpty(), qPrintable(f->label()));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    // Group and kind are missing; the empty factor brings no third message.
    QCOMPARE(meldungen(seite).size(), 2);
    // The refused save has already put the default for an empty factor into the field.
    QCOMPARE(zeile(seite, QStringLiteral("stundenFaktor"))->text(), QStringLiteral("1.5"));
    QCOMPARE(gespeichert(u, id)["gruppe"], SqlValue(QStringLiteral("C")));
}

void TestEntgeltTabelle::gespeicherteNullTexteBleibenLeer()
{
    FensterUmgebung u;
    u.db().execute(QStringLiteral("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor) "
                                  "VALUES (NULL, NULL, NULL)"));
    auto* seite = bearbeite(u, 1);
    // The NULL factor also shows as empty, not as 0,0 or as the default.
    for (FormularFeld* f : seite->felder())
        QVERIFY2(f->text().isEmpty(), qPrintable(f->label()));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(meldungen(seite).size(), 2); // group and kind are still required
}

void TestEntgeltTabelle::fehlgeschlagenesSpeichernBehaeltDieEingaben()
{
    FensterUmgebung u;
    // Makes the database refuse each INSERT with an error, so that a save with valid input fails
    // only at the last step.
    u.db().executeScript(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON EntgeltTabelle "
                                        "BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END;"));
    auto* seite = u.oeffne<EntgeltTabelleAddSeite>(Route::entgeltHinzufuegen);
    QTest::keyClicks(zeile(seite, QStringLiteral("gruppe")), QStringLiteral("v"));
    QTest::keyClicks(zeile(seite, QStringLiteral("artDesDienstes")), QStringLiteral("Vokalchorleitung"));
    QTest::keyClicks(zeile(seite, QStringLiteral("stundenFaktor")), QStringLiteral("25"));
    knopf(seite, QStringLiteral("speichernButton"))->click();

    QCOMPARE(u.navigator.oberste(), seite);
    QVERIFY(
        u.meldung().startsWith(QStringLiteral("Speichern fehlgeschlagen. Die Eingaben bleiben erhalten.")));
    QCOMPARE(zeile(seite, QStringLiteral("gruppe"))->text(), QStringLiteral("V"));
    QCOMPARE(zeile(seite, QStringLiteral("artDesDienstes"))->text(), QStringLiteral("Vokalchorleitung"));
    // The digits 25 stood as 2,5# in the field. The attempt normalised them to 2.50 before the
    // database refused the row, and that text stays.
    QCOMPARE(zeile(seite, QStringLiteral("stundenFaktor"))->text(), QStringLiteral("2.50"));

    u.db().executeScript(QStringLiteral("DROP TRIGGER sperre;"));
    // The same form saves its kept input once the trigger is gone; 2.50 is read as 2.5.
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(gespeichert(u, 1)["stundenFaktor"], SqlValue(2.5));
}

void TestEntgeltTabelle::formularMitDerTastatur()
{
    FensterUmgebung u;
    auto* liste = u.oeffne<EntgeltTabelleSeite>(Route::entgelttabelle);
    // The list is empty, so no card can hold the focus. The shortcut has to work all the same.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    auto* seite = qobject_cast<EntgeltTabelleAddSeite*>(u.navigator.oberste());
    QVERIFY(seite);
    const auto fokus = [] { return QApplication::focusWidget(); };
    QTRY_COMPARE(fokus(), feld(seite, QStringLiteral("gruppe"))->eingabe());
    QTest::keyClicks(fokus(), QStringLiteral("u"));
    QTest::keyClick(fokus(), Qt::Key_Return);
    QCOMPARE(fokus(), feld(seite, QStringLiteral("artDesDienstes"))->eingabe());
    // Typed keys are ASCII here; the umlaut comes as one input.
    qobject_cast<QLineEdit*>(fokus())->insert(QStringLiteral("Übezeit"));
    QTest::keyClick(fokus(), Qt::Key_Return);
    QCOMPARE(fokus(), feld(seite, QStringLiteral("stundenFaktor"))->eingabe());
    // A typed 0 is a value and must not be replaced by the 1.5 of an empty field; the card at the
    // end shows 0.0.
    QTest::keyClicks(fokus(), QStringLiteral("0"));
    QTest::keyClick(fokus(), Qt::Key_Return);
    // Return in the last line goes on to the reset button and does not save.
    QCOMPARE(fokus(), knopf(seite, QStringLiteral("zuruecksetzenButton")));
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), knopf(seite, QStringLiteral("speichernButton")));
    QTest::keyClick(fokus(), Qt::Key_S, Qt::ControlModifier);

    // This form was opened from the list, so saving leads back there and not to the home screen,
    // and the new card is already present.
    QCOMPARE(u.navigator.oberste(), liste);
    QCOMPARE(karten(liste).size(), 1);
    QCOMPARE(karten(liste).first()->text(), QStringLiteral("Übezeit\n0.0 Std."));
}

// The moc output is included last, because it needs the full definition of the test class above.
QTEST_MAIN(TestEntgeltTabelle)
#include "test_entgelttabelle.moc"
