/*
 * Drives the form that adds and edits a Benutzer through its widgets and checks what reaches the
 * database, the message bar and the navigator. The tests open a FensterUmgebung of their own, open
 * the form in it, type into fields by name, click "speichernButton" and then read the stored row
 * or the messages at the fields. The form takes its mode from the global bearbeiteBenutzerNr and a
 * new form its exam level from bearbeitePruefung, so both have to be set before the screen opens.
 * A save that succeeds closes the form, so a test that goes on afterwards opens it again; a
 * refused or failed one leaves it on top with its entries.
 */
#include "bausteine/formular_feld.h"
#include "bausteine/help_bubble.h"
#include "bausteine/info_button.h"
#include "bausteine/symbol_bild.h"
#include "kontakt_fuer_test.h"
#include "screens/benutzer/benutzer_add_seite.h"
#include "screens/benutzer/benutzer_seite.h"
#include "shell/route_namen.h"
#include "stammdaten_griffe.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

} // namespace

// Qt Test runs the private slots as tests in the order declared here, with init() before each; a
// slot ending in _data only fills the table for the slot of the same name. The helpers below are
// plain private methods, so Qt Test does not call them.
class TestBenutzerFormular : public QObject {
    Q_OBJECT

private slots:
    void init();
    void modusNachDemGlobal_data();
    void modusNachDemGlobal();
    void felderInReihenfolgeMitGrenzen();
    void kontaktNurWennEingestellt();
    void pflichtfelderUndPruefung();
    void stundensatz_data();
    void stundensatz();
    void datum_data();
    void datum();
    void gespeichertesJahrOhneAchtStellenBleibtLeer();
    void checkboxenAlsEinsUndNull();
    void aktualisierenBehaeltSonstigesUndNenntAltenNamen();
    void bearbeitenOhneZeileAendertNichts();
    void gespeicherteLangeTexteBleibenGanz();
    void zuruecksetzen_data();
    void zuruecksetzen();
    void fehlgeschlagenesSpeichernBehaeltDieEingaben();
    void ladefehlerVerhindertUeberschreiben();
    void infoBlasen();
    void tastatur();

private:
    BenutzerAddSeite* neuesFormular(FensterUmgebung& u);
    BenutzerAddSeite* bearbeite(FensterUmgebung& u, qint64 id);
    // The default id 1 fits the tests that save one user into an empty table, where the first row
    // gets that number.
    ResultRow gespeichert(FensterUmgebung& u, qint64 id = 1);
    void pflichtAusfuellen(BenutzerAddSeite* seite);
};

// The two globals outlive a test. Without this an edit number left behind by one test would turn
// the next form opened directly through its route into an edit form. It also runs before each data
// row.
void TestBenutzerFormular::init()
{
    bearbeiteBenutzerNr = -1;
    bearbeitePruefung = abcdItems.first();
}

// Sets both globals itself and so gives an add form even where a test has already opened one for
// editing. The first entry of abcdItems makes the exam drop-down start on "ohne Prüfung", which
// passes the check of the required fields.
BenutzerAddSeite* TestBenutzerFormular::neuesFormular(FensterUmgebung& u)
{
    bearbeiteBenutzerNr = -1;
    bearbeitePruefung = abcdItems.first();
    return u.oeffne<BenutzerAddSeite>(Route::benutzerHinzufuegen);
}

// Number and exam level are taken from the same row before the screen opens, so the two globals
// agree. An id without a row is allowed: bearbeitenOhneZeileAendertNichts() passes 99 and still
// gets a form in edit mode.
BenutzerAddSeite* TestBenutzerFormular::bearbeite(FensterUmgebung& u, qint64 id)
{
    bearbeiteBenutzerNr = id;
    bearbeitePruefung = u.db().query(holeBenutzerMitNr(id)).value(0)["pruefung"].toText();
    return u.oeffne<BenutzerAddSeite>(Route::benutzerBearbeiten);
}

ResultRow TestBenutzerFormular::gespeichert(FensterUmgebung& u, qint64 id)
{
    return u.db().query(holeBenutzerMitNr(id)).value(0);
}

// Fills the three required texts only. The exam level is required too but normally comes from the
// preset; a test that opens the form without one has to choose it in the drop-down itself, or the
// save is refused.
void TestBenutzerFormular::pflichtAusfuellen(BenutzerAddSeite* seite)
{
    tippe(seite, QStringLiteral("name"), QStringLiteral("Maxi"));
    tippe(seite, QStringLiteral("vorname"), QStringLiteral("Max"));
    tippe(seite, QStringLiteral("nachname"), QStringLiteral("Muster"));
}

void TestBenutzerFormular::modusNachDemGlobal_data()
{
    QTest::addColumn<qint64>("nr");
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("bearbeitung");
    // The route only names the screen; the global decides the mode.
    QTest::newRow("-1") << qint64(-1) << "/add_benutzer" << false;
    // 0 counts as adding, just as -1 does; editing begins with a positive number.
    QTest::newRow("0") << qint64(0) << "/add_benutzer" << false;
    QTest::newRow("1") << qint64(1) << "/edit_benutzer" << true;
    // The one row where route and global disagree. The title follows the route and says "Benutzer
    // hinzufügen", while the button says "Aktualisieren" and the name is loaded, because those
    // follow the number.
    QTest::newRow("1 über add") << qint64(1) << "/add_benutzer" << true;
}

void TestBenutzerFormular::modusNachDemGlobal()
{
    QFETCH(qint64, nr);
    QFETCH(QString, route);
    QFETCH(bool, bearbeitung);
    FensterUmgebung u;
    // The user is there in the adding rows as well, so an empty name field proves that the form
    // did not load it, not that there was nothing to load.
    u.benutzer(QStringLiteral("Maxi"));
    bearbeiteBenutzerNr = nr;
    auto* seite = u.oeffne<BenutzerAddSeite>(route);
    QCOMPARE(seite->istBearbeitung(), bearbeitung);
    QCOMPARE(knopf(seite, QStringLiteral("speichernButton"))->text(),
             bearbeitung ? QStringLiteral("Aktualisieren") : QStringLiteral("Speichern"));
    QCOMPARE(text(seite, QStringLiteral("name")), bearbeitung ? QStringLiteral("Maxi") : QString());
    QCOMPARE(seite->titel(), route == QLatin1String("/add_benutzer") ? QStringLiteral("Benutzer hinzufügen")
                                                                     : QStringLiteral("Benutzer bearbeiten"));
    QCOMPARE(feld(seite, QStringLiteral("vorname"))->findChild<SymbolBild*>()->symbol(),
             bearbeitung ? Symbol::Person : Symbol::PersonPlus);
}

void TestBenutzerFormular::felderInReihenfolgeMitGrenzen()
{
    FensterUmgebung u;
    auto* seite = neuesFormular(u);
    QStringList labels;
    for (FormularFeld* f : seite->felder())
        labels << f->label();
    QCOMPARE(labels, (QStringList{"Benutzername", "Vorname", "Nachname", "Straße Hausnummer", "PLZ Ort",
                                  "Kirchenmusikalische Prüfung", "Prüfungsdatum", "Berufsbeginn", "Telefon",
                                  "E-Mail", "Stundensatz", "Entwicklungsstufe", "Bemerkungen"}));
    // The check boxes stand between "PLZ Ort" and the exam drop-down.
    auto* organist = seite->findChild<QCheckBox*>(QStringLiteral("organistCheckBox"));
    QVERIFY(organist->y() > feld(seite, QStringLiteral("ort"))->y());
    // y() is relative to a widget's own parent. mapTo() gives both positions in the coordinates of
    // the page, so they can be compared even if the two widgets have different parents.
    QVERIFY(organist->mapTo(seite, QPoint()).y() <
            feld(seite, QStringLiteral("pruefung"))->mapTo(seite, QPoint()).y());

    const QList<QPair<QString, int>> grenzen = {
        {"name", 100}, {"vorname", 100}, {"nachname", 100}, {"strasse", 70}, {"ort", 70}};
    // Five characters more than allowed are typed: for "strasse" 75 key presses must leave 70
    // characters, and the counter must read "70/70". arg() replaces both %1 with the same number.
    for (const auto& [name, grenze] : grenzen) {
        QLineEdit* zeile = feld(seite, name)->zeile();
        QCOMPARE(zeile->maxLength(), grenze);
        QTest::keyClicks(zeile, QString(grenze + 5, QLatin1Char('x')));
        QCOMPARE(zeile->text().size(), grenze);
        QCOMPARE(feld(seite, name)->zaehler()->text(), QStringLiteral("%1/%1").arg(grenze));
    }
    // A field without a limit has no counter at all, so the pointer is null; code that goes
    // through all fields has to check it.
    QVERIFY(!feld(seite, QStringLiteral("telefon"))->zaehler());

    auto* pruefung = feld(seite, QStringLiteral("pruefung"))->auswahl();
    QStringList stufen;
    for (int i = 0; i < pruefung->count(); ++i)
        stufen << pruefung->itemText(i);
    QCOMPARE(stufen, abcdItems);
    // The hint shows only while no entry is chosen (index -1). Here the preset has chosen one, so
    // text and hint are checked separately.
    QCOMPARE(pruefung->placeholderText(), QStringLiteral("Prüfung: ohne, D, C, B oder A"));
    QCOMPARE(pruefung->currentText(), QStringLiteral("ohne Prüfung"));
    QCOMPARE(feld(seite, QStringLiteral("pruefungsdatum"))->zeile()->placeholderText(),
             QStringLiteral("tt.mm.jjjj"));
}

// The footer names the developer and the exam help links its web page only
// where the build names them.
void TestBenutzerFormular::kontaktNurWennEingestellt()
{
    {
        // The contact has to stand before the form is built, since footer and help text are read
        // from the finished form. Locals are destroyed in reverse order, so at the end of the
        // block the window goes before the contact, and the second half starts with both anew.
        KontaktFuerTest kontakt(KontaktFuerTest::voll());
        FensterUmgebung u;
        auto* seite = neuesFormular(u);
        auto* fuss = seite->findChild<QLabel*>(QStringLiteral("fusszeile"));
        QCOMPARE(fuss->text(), QStringLiteral("© 2026 Erika Beispiel"));
        QVERIFY(!fuss->isHidden());
        QVERIFY(feld(seite, QStringLiteral("pruefung"))
                    ->infoButton()
                    ->hilfeText()
                    .endsWith(QStringLiteral(
                        "B-Prüfung\nWeitere Infos unter: https://www.example.org/pruefungen")));
    }
    KontaktFuerTest kontakt(Kontakt{});
    FensterUmgebung u;
    auto* seite = neuesFormular(u);
    // isHidden() asks for the label's own state, not whether its parents are on screen, so it
    // tells a footer that was hidden on purpose from one that merely does not show yet.
    QVERIFY(seite->findChild<QLabel*>(QStringLiteral("fusszeile"))->isHidden());
    QVERIFY(feld(seite, QStringLiteral("pruefung"))
                ->infoButton()
                ->hilfeText()
                .endsWith(QStringLiteral("TV-L 9: Mit A oder B-Prüfung")));
}

void TestBenutzerFormular::pflichtfelderUndPruefung()
{
    FensterUmgebung u;
    // A level that is not in the list leaves the drop-down on its hint.
    bearbeiteBenutzerNr = -1;
    bearbeitePruefung = QString();
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerHinzufuegen);
    QCOMPARE(feld(seite, QStringLiteral("pruefung"))->auswahl()->currentIndex(), -1);
    tippe(seite, QStringLiteral("email"), QStringLiteral("x"));
    tippe(seite, QStringLiteral("stufe"), QStringLiteral("4a2"));
    QCOMPARE(text(seite, QStringLiteral("stufe")), QStringLiteral("42")); // digits only

    knopf(seite, QStringLiteral("speichernButton"))->click();
    // One click reports every field that fails, in the order of the form, instead of stopping at
    // the first. The stage 42 gives no message: the check asks for a number, not for one of the
    // usual values 1 to 6.
    QCOMPARE(meldungen(seite),
             (QStringList{"Bitte einen Benutzernamen eingeben", "Bitte einen Vornamen eingeben",
                          "Bitte einen Nachnamen eingeben", "Art der Prüfung", "Ungültige E-Mailadresse"}));
    QCOMPARE(u.navigator.oberste(), seite);
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Benutzer")), 0);
    // The keyboard goes to the first field that failed.
    QCOMPARE(QApplication::focusWidget(), feld(seite, QStringLiteral("name"))->eingabe());

    // A stage too long for a 64-bit integer fails its check.
    pflichtAusfuellen(seite);
    // Index 2 is "C-Prüfung", as the stored row shows below; the list begins with "ohne Prüfung"
    // and "D-Prüfung".
    feld(seite, QStringLiteral("pruefung"))->auswahl()->setCurrentIndex(2);
    tippe(seite, QStringLiteral("email"), QStringLiteral("max@example.org"));
    // Twenty nines, while the largest signed 64-bit integer, 9223372036854775807, has nineteen
    // digits. The field lets only digits in but does not bound the number, so this has to be
    // caught on saving.
    tippe(seite, QStringLiteral("stufe"), QStringLiteral("99999999999999999999"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(meldungen(seite), QStringList{"Stufe muss numerisch sein, z.B.: 4"});

    tippe(seite, QStringLiteral("stufe"), QStringLiteral("4"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    // The home screen on top shows that the form has closed itself. From here on the row is read
    // from the database, no longer from the form.
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    const ResultRow zeile = gespeichert(u);
    QCOMPARE(zeile["pruefung"], SqlValue(QStringLiteral("C-Prüfung")));
    QCOMPARE(zeile["stufe"], SqlValue(qint64(4)));
    QCOMPARE(zeile["email"], SqlValue(QStringLiteral("max@example.org")));
    // Empty optional fields: texts stay "", numbers and dates NULL, default 0.
    QCOMPARE(zeile["strasse"], SqlValue(QString()));
    QCOMPARE(zeile["telefon"], SqlValue(QString()));
    QCOMPARE(zeile["sonstiges"], SqlValue(QString()));
    QVERIFY(zeile["stundenSatz"].isNull());
    QVERIFY(zeile["pruefungsjahr"].isNull());
    QCOMPARE(zeile["benutzer_default"], SqlValue(qint64(0)));
    // Adding shows no message.
    QCOMPARE(u.meldung(), QString());
}

void TestBenutzerFormular::stundensatz_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("wiederGeladen");
    // Comma and point mean the same on input. On loading, the number is written with a comma and
    // without the closing zero, so "19,20" comes back as "19,2".
    QTest::newRow("19,20") << "19,20" << true << 19.2 << "19,2";
    QTest::newRow("19.20") << "19.20" << true << 19.2 << "19,2";
    // A whole number comes back with one decimal place: 25 is shown as "25,0".
    QTest::newRow("25") << "25" << true << 25.0 << "25,0";
    QTest::newRow(",5") << ",5" << true << 0.5 << "0,5";
    QTest::newRow("19,2,0") << "19,2,0" << false << 0.0 << "";
    // The next rows are texts that common number parsers accept, such as an exponent, "inf" and
    // "nan". The form must refuse them all the same, since an hourly rate is digits with at most
    // one separator.
    QTest::newRow("1e5") << "1e5" << false << 0.0 << "";
    QTest::newRow("inf") << "inf" << false << 0.0 << "";
    QTest::newRow("nan") << "nan" << false << 0.0 << "";
    QTest::newRow("-5") << "-5" << false << 0.0 << "";
    QTest::newRow("nur Komma") << "," << false << 0.0 << "";
    // 400 nines are well formed but lie far above the largest double, about 1.8e308. The
    // conversion gives no finite number, and this must count as invalid instead of being stored as
    // infinity.
    QTest::newRow("unendlich lang") << QString(400, QLatin1Char('9')) << false << 0.0 << "";
}

void TestBenutzerFormular::stundensatz()
{
    QFETCH(QString, eingabe);
    QFETCH(bool, gueltig);
    QFETCH(double, wert);
    QFETCH(QString, wiederGeladen);
    FensterUmgebung u;
    auto* seite = neuesFormular(u);
    pflichtAusfuellen(seite);
    tippe(seite, QStringLiteral("stundensatz"), eingabe);
    knopf(seite, QStringLiteral("speichernButton"))->click();
    if (!gueltig) {
        QCOMPARE(meldungen(seite),
                 QStringList{QStringLiteral("Numerische Eingabe, z.B.: `19,20` bzw. `19.20`")});
        // The required fields are all filled, so the rate alone keeps the row from being written.
        QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Benutzer")), 0);
        return;
    }
    const SqlValue gespeicherterWert = gespeichert(u)["stundenSatz"];
    // The type matters as well as the value: the input "25" must also be stored as a real number,
    // not as an integer. QCOMPARE compares doubles with a small tolerance, so 19.2 need not match
    // to the last bit.
    QVERIFY(gespeicherterWert.isReal());
    QCOMPARE(gespeicherterWert.toDouble(), wert);
    // The save has closed the first form, so `seite` must not be used any more. The reloaded text
    // comes from the database through a new form.
    auto* wieder = bearbeite(u, 1);
    QCOMPARE(text(wieder, QStringLiteral("stundensatz")), wiederGeladen);
}

void TestBenutzerFormular::datum_data()
{
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<QString>("feldText");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<SqlValue>("wert");
    QTest::addColumn<QStringList>("erwartet");
    // Both date fields get the same digits, so a bad date gives two messages, first for the exam
    // date and then for the start of the career.
    const QStringList ungueltig{"Das Prüfungsdatum ist ungültig!",
                                "Das Datum des Berufbeginns ist ungültig!"};
    // 2024 is a leap year and has a 29 February; 2023 in the next row has none. The stored number
    // is year * 10000 + month * 100 + day: 20240000 + 200 + 29 = 20240229.
    QTest::newRow("29.02.2024") << "29022024"
                                << "29.02.2024" << true << SqlValue(qint64(20240229)) << QStringList();
    QTest::newRow("29.02.2023") << "29022023"
                                << "29.02.2023" << false << SqlValue() << ungueltig;
    QTest::newRow("31.04.2022") << "31042022"
                                << "31.04.2022" << false << SqlValue() << ungueltig;
    QTest::newRow("00.01.2020") << "00012020"
                                << "00.01.2020" << false << SqlValue() << ungueltig;
    // A date broken off after the month. The mask sets a point only between digits already typed,
    // so the field reads "12.03", and such a part must not be saved.
    QTest::newRow("12.03") << "1203"
                           << "12.03" << false << SqlValue() << ungueltig;
    // Stored as yyyymmdd, a year below 1000 would read back as no date.
    QTest::newRow("01.01.0999") << "01010999"
                                << "01.01.0999" << false << SqlValue()
                                << QStringList{"Bitte ein Jahr ab 1000 eingeben.",
                                               "Bitte ein Jahr ab 1000 eingeben."};
    // The first year that passes: 1000 * 10000 + 100 + 1 = 10000101 has the eight digits a stored
    // date needs. The date in the row before would become 9990101, with only seven.
    QTest::newRow("01.01.1000") << "01011000"
                                << "01.01.1000" << true << SqlValue(qint64(10000101)) << QStringList();
    // Both dates are optional. An empty field is valid and is stored as NULL, the default
    // SqlValue(), not as 0.
    QTest::newRow("leer") << ""
                          << "" << true << SqlValue() << QStringList();
}

void TestBenutzerFormular::datum()
{
    QFETCH(QString, ziffern);
    QFETCH(QString, feldText);
    QFETCH(bool, gueltig);
    QFETCH(SqlValue, wert);
    QFETCH(QStringList, erwartet);
    FensterUmgebung u;
    auto* seite = neuesFormular(u);
    pflichtAusfuellen(seite);
    // Digits only: the mask writes the points.
    tippe(seite, QStringLiteral("pruefungsdatum"), ziffern);
    tippe(seite, QStringLiteral("berufstart"), ziffern);
    // Checked before the save, because a save that succeeds closes the form.
    QCOMPARE(text(seite, QStringLiteral("pruefungsdatum")), feldText);
    knopf(seite, QStringLiteral("speichernButton"))->click();
    if (!gueltig) {
        QCOMPARE(meldungen(seite), erwartet);
        QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Benutzer")), 0);
        return;
    }
    QCOMPARE(gespeichert(u)["pruefungsjahr"], wert);
    QCOMPARE(gespeichert(u)["berufstart"], wert);
    auto* wieder = bearbeite(u, 1);
    QCOMPARE(text(wieder, QStringLiteral("pruefungsdatum")), feldText);
    QCOMPARE(text(wieder, QStringLiteral("berufstart")), feldText);
}

void TestBenutzerFormular::gespeichertesJahrOhneAchtStellenBleibtLeer()
{
    FensterUmgebung u;
    const qint64 id = u.benutzer(QStringLiteral("Alt"));
    // One short and one full date in the same row: 2021 has four digits and cannot be split into
    // day, month and year, so its field stays empty, while 19990401 still loads as 01.04.1999. The
    // statement needs no WHERE, as the table holds a single user.
    u.db().execute(QStringLiteral("UPDATE Benutzer SET pruefungsjahr = 2021, berufstart = 19990401"));
    auto* seite = bearbeite(u, id);
    QCOMPARE(text(seite, QStringLiteral("pruefungsdatum")), QString());
    QCOMPARE(text(seite, QStringLiteral("berufstart")), QStringLiteral("01.04.1999"));
}

void TestBenutzerFormular::checkboxenAlsEinsUndNull()
{
    FensterUmgebung u;
    auto* seite = neuesFormular(u);
    pflichtAusfuellen(seite);
    QTest::mouseClick(seite->findChild<QCheckBox*>(QStringLiteral("organistCheckBox")), Qt::LeftButton);
    // Has to be asked before the save, which closes the form.
    QVERIFY(seite->istOrganist());
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(gespeichert(u)["organist"], SqlValue(qint64(1)));
    QCOMPARE(gespeichert(u)["chorleiter"], SqlValue(qint64(0)));

    // Any stored value but NULL and 0 loads as on.
    u.db().execute(QStringLiteral("UPDATE Benutzer SET organist = NULL, chorleiter = 5"));
    seite = bearbeite(u, 1);
    QVERIFY(!seite->findChild<QCheckBox*>(QStringLiteral("organistCheckBox"))->isChecked());
    QVERIFY(seite->findChild<QCheckBox*>(QStringLiteral("chorleiterCheckBox"))->isChecked());
    // Saving without touching the boxes brings the stored values into line: NULL becomes 0 and 5
    // becomes 1.
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(gespeichert(u)["organist"], SqlValue(qint64(0)));
    QCOMPARE(gespeichert(u)["chorleiter"], SqlValue(qint64(1)));
}

void TestBenutzerFormular::aktualisierenBehaeltSonstigesUndNenntAltenNamen()
{
    FensterUmgebung u;
    const qint64 id = u.benutzer(QStringLiteral("Alt"));
    // The form has no field for sonstiges and benutzer_default, so an update that wrote the whole
    // row from the form would lose them; both are compared after the save. The NULL in telefon
    // loads as an empty text and is written back as "".
    u.db().execute(QStringLiteral("UPDATE Benutzer SET sonstiges = ?, benutzer_default = 1, stundenSatz = ?, "
                                  "stufe = 3, telefon = NULL"),
                   {QStringLiteral("Schlüssel im Pfarrbüro"), 21.5});
    gewaehlteBenutzerNr = id;
    auto* liste = u.oeffne<BenutzerSeite>(Route::benutzer);
    bearbeiteBenutzerNr = id;
    // Opened from the list rather than directly, so that the list lies below the form: it must be
    // on top again after the save and show the new name. The cast gives null if the route opens
    // another kind of screen.
    auto* seite = qobject_cast<BenutzerAddSeite*>(liste->oeffneRoute(Route::benutzerBearbeiten));
    QCOMPARE(text(seite, QStringLiteral("stundensatz")), QStringLiteral("21,5"));
    QCOMPARE(text(seite, QStringLiteral("stufe")), QStringLiteral("3"));
    QCOMPARE(text(seite, QStringLiteral("telefon")), QString());
    // The test itself leaves bearbeitePruefung at the first level set by init(), yet the drop-down
    // has to show the level stored with the user.
    QCOMPARE(text(seite, QStringLiteral("pruefung")), QStringLiteral("C-Prüfung"));

    tippe(seite, QStringLiteral("name"), QStringLiteral("Neu"));
    feld(seite, QStringLiteral("pruefung"))->auswahl()->setCurrentText(QStringLiteral("A-Prüfung"));
    knopf(seite, QStringLiteral("speichernButton"))->click();

    QCOMPARE(u.navigator.oberste(), liste);
    // The message names the user as he was called before, "Alt", although the row already holds
    // "Neu".
    QCOMPARE(u.meldung(), QStringLiteral("Daten von Alt wurden aktualisiert."));
    const ResultRow zeile = gespeichert(u, id);
    QCOMPARE(zeile["name"], SqlValue(QStringLiteral("Neu")));
    QCOMPARE(zeile["pruefung"], SqlValue(QStringLiteral("A-Prüfung")));
    QCOMPARE(zeile["sonstiges"], SqlValue(QStringLiteral("Schlüssel im Pfarrbüro")));
    QCOMPARE(zeile["stundenSatz"], SqlValue(21.5));
    QCOMPARE(zeile["telefon"], SqlValue(QString()));
    QCOMPARE(zeile["benutzer_default"], SqlValue(qint64(1)));
    QCOMPARE(gewaehlteBenutzerNr, std::optional<qint64>(id));
    // The list may catch up only once events have run, so this waits for the card's title. The
    // check before it makes sure that the selection stayed on the same user.
    QTRY_COMPARE(liste->findChild<StammdatenKarte*>()->titel(), QStringLiteral("%1 - Neu").arg(id));
}

// Texts longer than a field's limit (written by an older version or another
// program) are shown whole and saved unchanged; the limit only stops typing.
void TestBenutzerFormular::gespeicherteLangeTexteBleibenGanz()
{
    // Both texts lie above their limits: the name has 120 characters where 100 may be typed, the
    // place 6 + 80 = 86 where 70 may be.
    FensterUmgebung u;
    const qint64 id = u.benutzer(QStringLiteral("x"));
    const QString name = QString(120, QLatin1Char('n'));
    const QString ort = QStringLiteral("12345 ") + QString(80, QLatin1Char('o'));
    u.db().execute(QStringLiteral("UPDATE Benutzer SET name = ?, ort = ?"), {name, ort});
    auto* seite = bearbeite(u, id);
    FormularFeld* nameFeld = feld(seite, QStringLiteral("name"));
    QCOMPARE(nameFeld->text(), name);
    QCOMPARE(nameFeld->zaehler()->text(), QStringLiteral("120/100"));
    QVERIFY(nameFeld->ueberGrenze());
    // The counter signals the excess by a changed colour role and a changed colour for that role.
    // Both are checked, because the colour alone has no effect while the label still draws with
    // PlaceholderText.
    QCOMPARE(nameFeld->zaehler()->foregroundRole(), QPalette::WindowText);
    QCOMPARE(nameFeld->zaehler()->palette().color(QPalette::WindowText),
             FormularFeld::fehlerRahmenFarbe(nameFeld->palette()));
    QVERIFY(!feld(seite, QStringLiteral("vorname"))->ueberGrenze());

    // Typing at the end adds nothing; deleting shortens, and what was deleted
    // cannot be typed back beyond the limit.
    QLineEdit* zeile = nameFeld->zeile();
    // end(false) puts the cursor behind the last character without selecting anything. A selection
    // would be replaced by the typed keys, and the test would then measure something else.
    zeile->setFocus();
    zeile->end(false);
    QTest::keyClicks(zeile, QStringLiteral("zz"));
    QCOMPARE(nameFeld->text(), name);
    // Backspace leaves 119 characters, which is still above 100, so the "z" that follows is
    // refused and the counter stays at "119/100".
    QTest::keyClick(zeile, Qt::Key_Backspace);
    QTest::keyClicks(zeile, QStringLiteral("z"));
    QCOMPARE(nameFeld->text(), QString(119, QLatin1Char('n')));
    QCOMPARE(nameFeld->zaehler()->text(), QStringLiteral("119/100"));
    // Exactly 100 characters are within the limit: the counter goes back to its quiet colour, but
    // a further key is already refused.
    zeile->setText(name.left(100));
    QVERIFY(!nameFeld->ueberGrenze());
    QCOMPARE(nameFeld->zaehler()->foregroundRole(), QPalette::PlaceholderText);
    QTest::keyClicks(zeile, QStringLiteral("z"));
    QCOMPARE(nameFeld->text().size(), 100);

    // Saved untouched: every over-long value survives "Aktualisieren".
    nameFeld->setText(name);
    QCOMPARE(knopf(seite, QStringLiteral("speichernButton"))->text(), QStringLiteral("Aktualisieren"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(u.meldung(), QStringLiteral("Daten von %1 wurden aktualisiert.").arg(name));
    const ResultRow zeileDb = gespeichert(u, id);
    // The name was put back whole by setText() before the save, while the place was never touched.
    // Its 86 characters come straight from loading, so loading must not cut them either.
    QCOMPARE(zeileDb["name"], SqlValue(name));
    QCOMPARE(zeileDb["ort"], SqlValue(ort));
}

void TestBenutzerFormular::bearbeitenOhneZeileAendertNichts()
{
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anderer"));
    auto* seite = bearbeite(u, 99);
    QVERIFY(seite->istBearbeitung());
    QCOMPARE(text(seite, QStringLiteral("name")), QString());
    pflichtAusfuellen(seite);
    // No row means no exam level for the preset, so an entry is chosen here. Otherwise the save
    // would stop at the required field and never reach the database.
    feld(seite, QStringLiteral("pruefung"))->auswahl()->setCurrentIndex(0);
    knopf(seite, QStringLiteral("speichernButton"))->click();
    // The save runs through and closes the form, but no row has the number 99. Hence there is no
    // message of success, no new row is added, and the other user keeps his name.
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    QCOMPARE(u.meldung(), QString());
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Benutzer")), 1);
    QCOMPARE(gespeichert(u)["name"], SqlValue(QStringLiteral("Anderer")));
}

void TestBenutzerFormular::zuruecksetzen_data()
{
    QTest::addColumn<bool>("bearbeitung");
    QTest::newRow("hinzufügen") << false;
    QTest::newRow("bearbeiten") << true;
}

void TestBenutzerFormular::zuruecksetzen()
{
    QFETCH(bool, bearbeitung);
    FensterUmgebung u;
    const qint64 id = u.benutzer(QStringLiteral("Maxi"), QStringLiteral("Kirchweg 3"));
    u.db().execute(QStringLiteral("UPDATE Benutzer SET stundenSatz = 19.2"));
    auto* seite = bearbeitung ? bearbeite(u, id) : neuesFormular(u);
    // Read after the form was opened, since the helpers set this global: "ohne Prüfung" when
    // adding, the stored level when editing.
    const QString pruefungVorher = bearbeitePruefung;
    // Gives the text expected after a reset: the loaded value when editing, an empty field when
    // adding.
    const auto geladen = [bearbeitung](const QString& wert) { return bearbeitung ? wert : QString(); };

    tippe(seite, QStringLiteral("name"), QString());
    tippe(seite, QStringLiteral("strasse"), QStringLiteral("Anderswo 1"));
    tippe(seite, QStringLiteral("stundensatz"), QStringLiteral("viel"));
    tippe(seite, QStringLiteral("bemerkung"), QStringLiteral("Zeile 1"));
    feld(seite, QStringLiteral("pruefung"))->auswahl()->setCurrentText(QStringLiteral("A-Prüfung"));
    // This save must fail, by the empty name and the rate "viel", so that there are messages for
    // the reset to clear.
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QVERIFY(!meldungen(seite).isEmpty());

    knopf(seite, QStringLiteral("zuruecksetzenButton"))->click();
    QCOMPARE(text(seite, QStringLiteral("name")), geladen(QStringLiteral("Maxi")));
    QCOMPARE(text(seite, QStringLiteral("strasse")), geladen(QStringLiteral("Kirchweg 3")));
    QCOMPARE(text(seite, QStringLiteral("stundensatz")), geladen(QStringLiteral("19,2")));
    QCOMPARE(text(seite, QStringLiteral("bemerkung")), QString());
    QCOMPARE(text(seite, QStringLiteral("pruefung")), pruefungVorher);
    QVERIFY(meldungen(seite).isEmpty());
    // Neither the refused save nor the reset has written anything; the row still has its old name.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Benutzer WHERE name = 'Maxi'")), 1);

    // A save attempt whose hourly rate passes rewrites that field and thereby
    // refreshes the form: from then on the texts of that moment come back.
    tippe(seite, QStringLiteral("ort"), QStringLiteral("Lindmoos"));
    // The empty name makes the save fail again, so the form stays open, while the rate "20,5"
    // passes its own check. That mix is what sets the new state for the reset.
    tippe(seite, QStringLiteral("name"), QString());
    tippe(seite, QStringLiteral("stundensatz"), QStringLiteral("20,5"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    // The accepted rate is rewritten with a point, unlike a loaded one, which has a comma. After
    // the next reset it therefore reads "20.5" and not "19,2".
    QCOMPARE(text(seite, QStringLiteral("stundensatz")), QStringLiteral("20.5"));
    tippe(seite, QStringLiteral("ort"), QStringLiteral("Woanders"));
    knopf(seite, QStringLiteral("zuruecksetzenButton"))->click();
    QCOMPARE(text(seite, QStringLiteral("ort")), QStringLiteral("Lindmoos"));
    QCOMPARE(text(seite, QStringLiteral("stundensatz")), QStringLiteral("20.5"));

    // So does a change of a check box; the boxes keep their state on reset.
    auto* chorleiter = seite->findChild<QCheckBox*>(QStringLiteral("chorleiterCheckBox"));
    tippe(seite, QStringLiteral("telefon"), QStringLiteral("0123"));
    // The click falls between two entries for the telephone: "0123" is in the field when the state
    // is taken, "0456" comes later and is dropped by the reset.
    QTest::mouseClick(chorleiter, Qt::LeftButton);
    tippe(seite, QStringLiteral("telefon"), QStringLiteral("0456"));
    knopf(seite, QStringLiteral("zuruecksetzenButton"))->click();
    QCOMPARE(text(seite, QStringLiteral("telefon")), QStringLiteral("0123"));
    QVERIFY(chorleiter->isChecked());
}

void TestBenutzerFormular::fehlgeschlagenesSpeichernBehaeltDieEingaben()
{
    FensterUmgebung u;
    // The trigger makes each insert into Benutzer fail with a text the test can look for, while
    // reading still works and the form opens normally.
    u.db().executeScript(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON Benutzer "
                                        "BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END;"));
    auto* seite = neuesFormular(u);
    pflichtAusfuellen(seite);
    tippe(seite, QStringLiteral("bemerkung"), QStringLiteral("wichtig"));
    knopf(seite, QStringLiteral("speichernButton"))->click();

    QCOMPARE(u.navigator.oberste(), seite);
    QVERIFY(
        u.meldung().startsWith(QStringLiteral("Speichern fehlgeschlagen. Die Eingaben bleiben erhalten.")));
    // SQLite's own words stay behind the message, for whoever helps the user.
    QVERIFY(!u.meldung().contains(QStringLiteral("Datenträger voll")));
    QVERIFY(u.navigator.messageBar()->detail().contains(QStringLiteral("Datenträger voll")));
    QCOMPARE(text(seite, QStringLiteral("name")), QStringLiteral("Maxi"));
    QCOMPARE(text(seite, QStringLiteral("bemerkung")), QStringLiteral("wichtig"));

    // Once the store works again, the same form saves.
    u.db().executeScript(QStringLiteral("DROP TRIGGER sperre;"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    // Nothing was typed again between the two clicks, so finding "wichtig" in the table shows that
    // the entries outlived the failed attempt.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Benutzer WHERE bemerkung = 'wichtig'")), 1);
}

void TestBenutzerFormular::ladefehlerVerhindertUeberschreiben()
{
    FensterUmgebung u;
    const qint64 id = u.benutzer(QStringLiteral("Maxi"));
    // The load query cannot run, so the form shows empty fields.
    u.db().executeScript(QStringLiteral("ALTER TABLE Benutzer RENAME TO Benutzer_alt; "
                                        "CREATE VIEW Benutzer AS SELECT * FROM kaputt;"));
    // SQLite accepts a view over a table that does not exist and fails only when it is read, so
    // the form opens and its load query fails. The number is set by hand because bearbeite() would
    // run a query on the broken view itself.
    bearbeiteBenutzerNr = id;
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerBearbeiten);
    QTRY_VERIFY(u.meldung().startsWith(QStringLiteral("Der Benutzer konnte nicht geladen werden.")));
    pflichtAusfuellen(seite);
    // The required fields are filled, so the checks of the fields do not stop this save. It has to
    // be refused because the form never saw the stored values and would overwrite them with its
    // empty fields.
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(u.navigator.oberste(), seite);
    QVERIFY(u.meldung().startsWith(QStringLiteral("Die gespeicherten Daten konnten nicht geladen werden.")));
}

void TestBenutzerFormular::infoBlasen()
{
    KontaktFuerTest kontakt(KontaktFuerTest::voll());
    FensterUmgebung u;
    auto* seite = neuesFormular(u);
    InfoButton* info = feld(seite, QStringLiteral("pruefung"))->infoButton();
    QVERIFY(info && info->isVisible());
    QTest::mouseClick(info, Qt::LeftButton);
    // bubble() is null while no bubble is open, so it is tested before isVisible() is called on
    // it.
    QTRY_VERIFY(info->bubble() && info->bubble()->isVisible());
    HelpBubble* bubble = info->bubble();
    QVERIFY(bubble->text().startsWith(
        QStringLiteral("Für die Einordnung nach TV-L (Entgeltgruppe/Entwicklungsstufe) "
                       "ist entscheidend ob ein kirchenmusikalischer Abschluss "
                       "anerkannt ist.\nTV-L 4: Ohne kirchenmusikalisch anerkannter "
                       "Prüfung\nTV-L 5: Mit D-Prüfung\nTV-L 8: Mit C-Prüfung\nTV-L "
                       "9: Mit A oder B-Prüfung\nWeitere Infos unter: https://www.example.org/pruefungen")));
    // The bubble stands left of the icon and points at it.
    QVERIFY(bubble->geometry().right() <= info->mapToGlobal(QPoint(0, 0)).x() + 1);

    // The web address is a link; activating it hands it to the platform's launcher.
    const QString adresse = bubble->text().section(QStringLiteral("Weitere Infos unter: "), 1);
    // The label holds rich text, in which the address has to be escaped; bubble->text() gives the
    // plain text the address was cut from.
    QVERIFY(bubble->label()->text().contains(QStringLiteral("<a href=\"%1\">").arg(adresse.toHtmlEscaped())));
    // The signal is emitted directly, so the test does not depend on where the link is drawn. The
    // launcher of the test platform records the address, and the comparison also shows that it was
    // handed over just once.
    emit bubble->label()->linkActivated(adresse);
    QCOMPARE(u.platform.urlLauncher().launched, QList<QUrl>{QUrl(adresse)});

    // A click on the icon closes it again.
    QTest::mouseClick(info, Qt::LeftButton);
    QTRY_VERIFY(!info->bubble());

    // From the keyboard: F1 in the field opens its bubble, and the keyboard
    // stays in the field; the next key closes the bubble and is typed there.
    FormularFeld* stufe = feld(seite, QStringLiteral("stufe"));
    QVERIFY(stufe->infoButton()->toolTip().endsWith(QStringLiteral("(F1)")));
    stufe->eingabe()->setFocus();
    QTest::keyClick(stufe->eingabe(), Qt::Key_F1);
    QTRY_VERIFY(stufe->infoButton()->bubble() && stufe->infoButton()->bubble()->isVisible());
    QCOMPARE(stufe->infoButton()->bubble()->text(),
             QStringLiteral("Die aktuelle Stufe findet man in der Gehaltsmitteilung in der "
                            "Spalte |Stf|\n\nIn der Regel ist es ein Wert von\n1 bis 6"));
    // This help text has no web address, so no link may be made of it.
    QVERIFY(!stufe->infoButton()->bubble()->label()->text().contains(QStringLiteral("<a ")));
    QCOMPARE(QApplication::focusWidget(), stufe->eingabe());
    QTest::keyClicks(stufe->eingabe(), QStringLiteral("4"));
    QTRY_VERIFY(!stufe->infoButton()->bubble());
    QCOMPARE(text(seite, QStringLiteral("stufe")), QStringLiteral("4"));

    // F1 again closes it; Escape closes it and leaves the form open.
    for (const Qt::Key schliesst : {Qt::Key_F1, Qt::Key_Escape}) {
        // Each round opens the bubble anew. Escape must be used up by the bubble, or it would
        // reach the form and could close it.
        QTest::keyClick(stufe->eingabe(), Qt::Key_F1);
        QTRY_VERIFY(stufe->infoButton()->bubble() && stufe->infoButton()->bubble()->isVisible());
        QTest::keyClick(stufe->eingabe(), schliesst);
        QTRY_VERIFY(!stufe->infoButton()->bubble());
        QCOMPARE(u.navigator.oberste(), seite);
        QCOMPARE(QApplication::focusWidget(), stufe->eingabe());
    }
    QCOMPARE(text(seite, QStringLiteral("stufe")), QStringLiteral("4"));
}

void TestBenutzerFormular::tastatur()
{
    FensterUmgebung u;
    auto* seite = neuesFormular(u);
    // Asks for the focus anew at each call, so that the keys go to whichever widget has the
    // keyboard by then. A pointer kept from before would hide a wrong step.
    const auto fokus = [] { return QApplication::focusWidget(); };
    QTRY_COMPARE(fokus(), feld(seite, QStringLiteral("name"))->eingabe());

    // Enter moves on from field to field, through the check boxes.
    QTest::keyClicks(fokus(), QStringLiteral("Maxi"));
    QTest::keyClick(fokus(), Qt::Key_Return);
    QCOMPARE(fokus(), feld(seite, QStringLiteral("vorname"))->eingabe());
    QTest::keyClicks(fokus(), QStringLiteral("Max"));
    QTest::keyClick(fokus(), Qt::Key_Return);
    QTest::keyClicks(fokus(), QStringLiteral("Muster"));
    QTest::keyClick(fokus(), Qt::Key_Return);
    // With the key press before, these lead from "Nachname" over "Straße Hausnummer" and "PLZ
    // Ort", both left empty, to the first check box.
    QTest::keyClick(fokus(), Qt::Key_Return);
    QTest::keyClick(fokus(), Qt::Key_Return);
    QCOMPARE(fokus(), seite->findChild<QCheckBox*>(QStringLiteral("organistCheckBox")));
    QTest::keyClick(fokus(), Qt::Key_Space);
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), seite->findChild<QCheckBox*>(QStringLiteral("chorleiterCheckBox")));
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), feld(seite, QStringLiteral("pruefung"))->eingabe());
    // One step down from the preset "ohne Prüfung" gives "D-Prüfung".
    QTest::keyClick(fokus(), Qt::Key_Down);
    QCOMPARE(text(seite, QStringLiteral("pruefung")), QStringLiteral("D-Prüfung"));
    // The information icon is for the mouse (F1 opens its bubble): Tab goes past it.
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), feld(seite, QStringLiteral("pruefungsdatum"))->eingabe());
    QTest::keyClicks(fokus(), QStringLiteral("01092010"));
    QTest::keyClick(fokus(), Qt::Key_Return);
    // The four key presses lead from "Prüfungsdatum" over "Berufsbeginn", "Telefon" and "E-Mail"
    // to "Stundensatz".
    QTest::keyClick(fokus(), Qt::Key_Return);
    QTest::keyClick(fokus(), Qt::Key_Return);
    QTest::keyClick(fokus(), Qt::Key_Return);
    QCOMPARE(fokus(), feld(seite, QStringLiteral("stundensatz"))->eingabe());
    QTest::keyClicks(fokus(), QStringLiteral("19,20"));
    QTest::keyClick(fokus(), Qt::Key_Return);
    // The second one passes the empty "Entwicklungsstufe".
    QTest::keyClick(fokus(), Qt::Key_Return);
    // "Bemerkungen" takes line breaks; Tab leaves it.
    QCOMPARE(fokus(), feld(seite, QStringLiteral("bemerkung"))->eingabe());
    QTest::keyClicks(fokus(), QStringLiteral("erste"));
    QTest::keyClick(fokus(), Qt::Key_Return);
    QTest::keyClicks(fokus(), QStringLiteral("zweite"));
    QCOMPARE(text(seite, QStringLiteral("bemerkung")), QStringLiteral("erste\nzweite"));
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), knopf(seite, QStringLiteral("zuruecksetzenButton")));
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), knopf(seite, QStringLiteral("speichernButton")));
    QTest::keyClick(fokus(), Qt::Key_Return);

    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    const ResultRow zeile = gespeichert(u);
    QCOMPARE(zeile["name"], SqlValue(QStringLiteral("Maxi")));
    QCOMPARE(zeile["organist"], SqlValue(qint64(1)));
    QCOMPARE(zeile["pruefung"], SqlValue(QStringLiteral("D-Prüfung")));
    // Typed as day, month, year (01092010) and stored the other way round as 20100901.
    QCOMPARE(zeile["pruefungsjahr"], SqlValue(qint64(20100901)));
    QCOMPARE(zeile["stundenSatz"], SqlValue(19.2));
    QCOMPARE(zeile["bemerkung"], SqlValue(QStringLiteral("erste\nzweite")));
}

// The class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// here, after the class; without it the meta-object code would be missing at link time.
QTEST_MAIN(TestBenutzerFormular)
#include "test_benutzer_formular.moc"
