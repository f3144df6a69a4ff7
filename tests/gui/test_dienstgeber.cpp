/*
 * Runs the employer list and the employer form inside a test window and checks what they show,
 * which page is on top, and what ends up in the tables. A test builds its own FensterUmgebung,
 * fills the database, opens a page by its route and then acts through clicks, keys or tippe(). The
 * list and the form share the global bearbeiteGemeindeNr: -1 means a new employer, another number
 * the row to edit, and it has to be set before the form opens. The helpers at the top read the
 * stored rows back, so a result is checked in the database as well as on screen.
 */
#include "bausteine/formular_feld.h"
#include "bausteine/help_bubble.h"
#include "bausteine/info_button.h"
#include "bausteine/runder_add_button.h"
#include "bausteine/stammdaten_karte.h"
#include "daten/gemeinde_daten.h"
#include "screens/dienstgeber/dienstgeber_add_seite.h"
#include "screens/dienstgeber/dienstgeber_seite.h"
#include "shell/route_namen.h"
#include "stammdaten_griffe.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// anzahl services of the user at the employer, with one pay rate for all.
void dienste(FensterUmgebung& u, qint64 benutzer, qint64 gemeinde, int anzahl)
{
    // Service i starts i days after 1 March 2026 at 10:00 and lasts one hour, so no two services
    // of one call overlap.
    const QDateTime von(QDate(2026, 3, 1), QTime(10, 0));
    for (int i = 0; i < anzahl; ++i)
        u.dienst(benutzer, gemeinde, 1, von.addDays(i), von.addDays(i).addSecs(3600));
}

// Counts across all users, because the query filters by employer alone. The deletion test depends
// on that.
qint64 diensteBei(FensterUmgebung& u, qint64 gemeinde)
{
    return u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste WHERE gemeinde_id = ?"), {gemeinde});
}

// Takes the first row without checking that there is one, so callers first make sure that the save
// went through.
ResultRow gespeichert(FensterUmgebung& u, qint64 id)
{
    return u.db().query(holeGemeindeMitNr(id)).value(0);
}

// The employer's row of travel costs as "kilometersatz/hinUndZurueck", its types kept apart.
QString fahrtkosten(FensterUmgebung& u, qint64 id)
{
    const ResultRow z =
        u.db()
            .query(QStringLiteral("SELECT * FROM GemeindeFahrtkosten WHERE gemeinde_id = ?"), {id})
            .value(0);
    // A rate stored as text could print just like a number, so the type is checked before the
    // value is converted. NULL is allowed through, since it stands for an employer without a rate.
    const SqlValue satz = z[QStringLiteral("kilometersatz")];
    if (!satz.isNull() && !satz.isReal())
        return QStringLiteral("not a REAL");
    // QString::number writes a point and drops trailing zeros: a typed "0,30" that was stored as
    // 0.3 with the box unticked gives "0.3/0".
    return (satz.isNull() ? QStringLiteral("NULL") : QString::number(satz.toDouble())) + QLatin1Char('/') +
           z[QStringLiteral("hinUndZurueck")].toText();
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot ending in _data is not
// a test itself but supplies the rows for the slot of the same name, which then runs once per row.
class TestDienstgeber : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init();

    // The list.
    void leereListeMitInfoSymbol();
    void kartenZeigenNummerNameStrasseOrt();
    void bestaetigtesLoeschenEntferntDieDiensteAllerBenutzer();
    void formulareBekommenIhrGlobalUndDieListeLaedtNeu();
    void listeMitDerTastatur();

    // The form.
    void felderInReihenfolgeMitGrenzen();
    void pruefungenUndGespeicherteForm_data();
    void pruefungenUndGespeicherteForm();
    void gespeicherteNullWerteBleibenLeer();
    void aktualisierenNenntDenAltenNamen();
    void bearbeitenOhneZeileAendertNichts();
    void zuruecksetzenLeertAuchImBearbeitungsmodus();
    void fehlgeschlagenesSpeichernBehaeltDieEingaben();
    void formularMitDerTastatur();
    void kilometersatzWirdGeprueftUndGespeichert_data();
    void kilometersatzWirdGeprueftUndGespeichert();
    void kilometersatzImBearbeitungsmodus();
};

void TestDienstgeber::init()
{
    // Tests write to globals such as bearbeiteGemeindeNr and gewaehlteBenutzerNr and do not put
    // them back. Without this call a test would depend on the one that ran before it.
    TestUmgebung::globaleZuruecksetzen();
}

void TestDienstgeber::leereListeMitInfoSymbol()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<DienstgeberSeite>(Route::gemeinde);
    QVERIFY(seite);
    QCOMPARE(seite->titel(), QStringLiteral("Dienstgeber verwalten"));
    QVERIFY(karten(seite).isEmpty());
    auto* add = seite->findChild<RunderAddButton*>(QStringLiteral("addButton"));
    QVERIFY(add && add->isVisible());
    QCOMPARE(add->toolTip(), QStringLiteral("Hinzufügen (Strg+N)"));

    // The information icon sits in the title bar, whatever the data.
    InfoButton* info = seite->infoButton();
    // The icon belongs to the window and not to the page. That is checked twice: the page is not
    // its ancestor, and its top edge lies higher on the screen than the top edge of the page.
    QVERIFY(info && info->isVisible());
    QVERIFY(!seite->isAncestorOf(info));
    QVERIFY(info->mapToGlobal(QPoint(0, 0)).y() < seite->mapToGlobal(QPoint(0, 0)).y());
    QTest::mouseClick(info, Qt::LeftButton);
    // The bubble may need a turn of the event loop to appear, so the check polls instead of
    // looking once.
    QTRY_VERIFY(info->bubble() && info->bubble()->isVisible());
    QCOMPARE(
        info->bubble()->text(),
        QStringLiteral("\nSobald\n - 1 Benutzer,\n - 1 Dienstgeber und\n - 1 Eintrag in der Entgelttabelle"
                       "\nvorhanden sind, können an dieser Stelle Diensteinsätze erfasst und gespeichert "
                       "werden."));
    // It hangs below the icon.
    QVERIFY(info->bubble()->geometry().top() >= info->mapToGlobal(QPoint(0, info->height())).y() - 1);
    // Escape closes the bubble, not the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // bubble() has to become null here, a hidden bubble is not enough. The list still being on top
    // then shows that the bubble used up the Escape key and the page did not see it.
    QTRY_VERIFY(!info->bubble());
    QCOMPARE(u.navigator.oberste(), seite);
}

void TestDienstgeber::kartenZeigenNummerNameStrasseOrt()
{
    FensterUmgebung u;
    const qint64 georg = u.gemeinde(QStringLiteral("St. Georg"));
    // A row written elsewhere with NULL in its texts shows empty texts.
    u.db().execute(QStringLiteral("INSERT INTO Gemeinde (name) VALUES (NULL)"));
    // Opened after both rows are in place, because the cards are checked right after opening
    // without any wait.
    auto* seite = u.oeffne<DienstgeberSeite>(Route::gemeinde);

    const QList<StammdatenKarte*> alle = karten(seite);
    QCOMPARE(alle.size(), 2);
    QCOMPARE(alle.at(0)->titel(), QStringLiteral("%1 - St. Georg").arg(georg));
    // Street and place come from the helper u.gemeinde(), which puts the employer's name behind
    // the postcode.
    QCOMPARE(alle.at(0)->text(), QStringLiteral("Kirchplatz 1\n12345 St. Georg"));
    // The row without a name is the second one in a fresh table, hence the fixed number 2. Number
    // and separator stay even when the name is NULL, and the text below keeps the line break
    // between an empty street and an empty place.
    QCOMPARE(alle.at(1)->titel(), QStringLiteral("2 - "));
    QCOMPARE(alle.at(1)->text(), QStringLiteral("\n"));
    QCOMPARE(alle.at(0)->teil(StammdatenKarte::Teil::Loeschen)->toolTip(), QStringLiteral("Löschen (Entf)"));
    QCOMPARE(seite->gemeindeListe().size(), 2);
}

void TestDienstgeber::bestaetigtesLoeschenEntferntDieDiensteAllerBenutzer()
{
    FensterUmgebung u;
    const qint64 maxi = u.benutzer(QStringLiteral("Maxi")), moritz = u.benutzer(QStringLiteral("Moritz"));
    const qint64 georg = u.gemeinde(QStringLiteral("St. Georg"));
    const qint64 marien = u.gemeinde(QStringLiteral("St. Marien"));
    // dienste() passes 1 as the pay rate, which is the entry created here, so this comes before
    // the services.
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    dienste(u, maxi, georg, 3);
    dienste(u, moritz, georg, 2);
    dienste(u, moritz, marien, 4);
    // Maxi is the selected user, yet the two services of Moritz at St. Georg have to go as well.
    // Of nine services, 3 + 2 disappear and the four at St. Marien stay.
    gewaehlteBenutzerNr = maxi;
    auto* seite = u.oeffne<DienstgeberSeite>(Route::gemeinde);

    // The answer is prepared before the click, because the click is what brings up the question
    // that it replies to.
    DialogAntwort antwort;
    antwort.beim(QStringLiteral("loeschenButton"));
    QTest::mouseClick(karte(seite, georg)->teil(StammdatenKarte::Teil::Loeschen), Qt::LeftButton);
    QTRY_VERIFY(antwort.gezeigt);
    QTRY_COMPARE(karten(seite).size(), 1);
    // Checks which card is left as well as how many, so that deleting the wrong employer would be
    // noticed.
    QCOMPARE(karten(seite).first()->id(), marien);
    QCOMPARE(diensteBei(u, georg), 0);
    QCOMPARE(diensteBei(u, marien), 4);
    // The deleted id stays in the global until the next add or edit.
    QCOMPARE(bearbeiteGemeindeNr, georg);
}

void TestDienstgeber::formulareBekommenIhrGlobalUndDieListeLaedtNeu()
{
    FensterUmgebung u;
    const qint64 georg = u.gemeinde(QStringLiteral("St. Georg"));
    auto* seite = u.oeffne<DienstgeberSeite>(Route::gemeinde);

    // A leftover number is planted on purpose. The add button has to overwrite it with -1,
    // otherwise the form would open in edit mode for row 42.
    bearbeiteGemeindeNr = 42;
    QTest::mouseClick(seite->findChild<RunderAddButton*>(QStringLiteral("addButton")), Qt::LeftButton);
    auto* formular = qobject_cast<DienstgeberAddSeite*>(u.navigator.oberste());
    QVERIFY(formular);
    QCOMPARE(formular->titel(), QStringLiteral("Dienstgeber hinzufügen"));
    QCOMPARE(bearbeiteGemeindeNr, -1);
    QVERIFY(!formular->istBearbeitung());
    u.gemeinde(QStringLiteral("Neu")); // added meanwhile: shows once the form has closed
    // The count is compared at once, without polling, so the list has to reload while the form
    // closes. The old form pointer is not used after this call and is assigned anew below.
    formular->schliessen();
    QCOMPARE(karten(seite).size(), 2);

    // The card is looked up by its id again, because the list has reloaded since it was first
    // filled.
    QTest::mouseClick(karte(seite, georg)->teil(StammdatenKarte::Teil::Bearbeiten), Qt::LeftButton);
    formular = qobject_cast<DienstgeberAddSeite*>(u.navigator.oberste());
    QVERIFY(formular);
    QCOMPARE(formular->titel(), QStringLiteral("Dienstgeber bearbeiten"));
    // The global has to hold the clicked card's id by the time the form is on top, since the form
    // takes its row from it.
    QCOMPARE(bearbeiteGemeindeNr, georg);
    QVERIFY(formular->istBearbeitung());
    QCOMPARE(feld(formular, QStringLiteral("name"))->text(), QStringLiteral("St. Georg"));
}

void TestDienstgeber::listeMitDerTastatur()
{
    FensterUmgebung u;
    const qint64 a = u.gemeinde(QStringLiteral("Anna"));
    const qint64 b = u.gemeinde(QStringLiteral("Bert"));
    auto* seite = u.oeffne<DienstgeberSeite>(Route::gemeinde);
    // A function and not a stored pointer, because the focused widget changes with nearly every
    // key below.
    const auto fokus = [] { return QApplication::focusWidget(); };

    QTRY_COMPARE(fokus(), karte(seite, a)->defaultBox());
    QTest::keyClick(fokus(), Qt::Key_Space);
    // The card is fetched anew in each round of polling and may be missing for a moment, so the
    // pointer is tested before its box is read.
    QTRY_VERIFY(karte(seite, a) && karte(seite, a)->defaultBox()->isChecked());

    // Ctrl+N adds; Escape comes back to where the keyboard was.
    QTest::keyClick(fokus(), Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(qobject_cast<DienstgeberAddSeite*>(u.navigator.oberste()));
    QCOMPARE(bearbeiteGemeindeNr, -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Leaving the form with Escape returns to the same list object, and the focus goes back to the
    // card from which Ctrl+N was pressed.
    QCOMPARE(u.navigator.oberste(), seite);
    QTRY_COMPARE(fokus(), karte(seite, a)->defaultBox());

    // Delete on any control of a focused card asks about that card.
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QTest::keyClick(fokus(), Qt::Key_Tab);
    // Three Tabs lead from Anna's default box to Bert's, so a card takes up three stops in the tab
    // order. A further control on the card would change the number of Tabs needed here.
    QCOMPARE(fokus(), karte(seite, b)->defaultBox());
    DialogAntwort antwort;
    antwort.beim(QStringLiteral("abbruchButton"));
    QTest::keyClick(fokus(), Qt::Key_Delete);
    QTRY_VERIFY(antwort.gezeigt);
    // The question names Bert, which shows that the focused card decides and not the first card or
    // the one marked as default.
    QCOMPARE(antwort.titel, QStringLiteral("Soll der Dienstgeber\nBert\ngelöscht werden?"));
    // Cancelling has to leave both cards in place before the same key is tried again with a
    // confirmation.
    QCOMPARE(karten(seite).size(), 2);

    // The dialog took the activation away from the window. QApplication::focusWidget() is null
    // while no window of the program is active, so the next key needs the window active and the
    // focus back on Bert's box.
    u.navigator.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&u.navigator));
    QTRY_COMPARE(fokus(), karte(seite, b)->defaultBox());
    // gezeigt is still true from the cancelled question. Without a fresh object the check below
    // would pass before a second question appears.
    antwort = {};
    antwort.beim(QStringLiteral("loeschenButton"));
    QTest::keyClick(fokus(), Qt::Key_Delete);
    QTRY_VERIFY(antwort.gezeigt);
    QTRY_COMPARE(karten(seite).size(), 1);

    // Delete with the add button focused asks nothing.
    u.navigator.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&u.navigator));
    auto* add = seite->findChild<RunderAddButton*>(QStringLiteral("addButton"));
    add->setFocus();
    antwort = {};
    antwort.beim(QStringLiteral("loeschenButton"));
    QTest::keyClick(add, Qt::Key_Delete);
    // That nothing happens cannot be polled for, so the test gives an unwanted question 50 ms to
    // show up. The confirming answer is armed, so such a question would also cost the last card.
    QTest::qWait(50);
    QVERIFY(!antwort.gezeigt);
    QCOMPARE(karten(seite).size(), 1);
}

void TestDienstgeber::felderInReihenfolgeMitGrenzen()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<DienstgeberAddSeite>(Route::gemeindeHinzufuegen);
    // The position in this table is the expected position in the form, so a moved or inserted
    // field has to be moved or inserted here too.
    const struct {
        const char* label;
        int grenze; // 0: none; -1: several lines
    } erwartet[] = {{"Name des Dienstgebers", 128},
                    {"Straße Hausnummer", 128},
                    {"PLZ Ort", 128},
                    {"Entfernungskilometer", 64},
                    {"Kilometersatz", 16},
                    {"Festnetznummer", 128},
                    {"Mobilfunknummer", 128},
                    {"E-Mail", 128},
                    {"Tätig seit", 0},
                    {"Tätig als", 128},
                    {"Besondere Vereinbarungen", -1},
                    {"Bemerkungen", -1},
                    {"Sonstiges", -1}};
    // Checked before the loop, because the loop reads positions 0 to 12 directly.
    QCOMPARE(seite->felder().size(), 13);
    for (int i = 0; i < 13; ++i) {
        FormularFeld* f = seite->felder().at(i);
        QCOMPARE(f->label(), QString::fromUtf8(erwartet[i].label));
        // The long texts are only checked for being multi-line; they have no length limit to
        // compare.
        if (erwartet[i].grenze < 0) {
            QVERIFY(f->mehrzeilig());
            continue;
        }
        QVERIFY(f->zeile());
        // The date field has 0 here: it must be a single line, but neither a limit nor a counter
        // is expected. The other lines start with a counter such as "0/128".
        if (erwartet[i].grenze > 0) {
            QCOMPARE(f->zeile()->maxLength(), erwartet[i].grenze);
            QCOMPARE(f->zaehler()->text(), QStringLiteral("0/%1").arg(erwartet[i].grenze));
        }
    }
    QCOMPARE(feld(seite, QStringLiteral("taetigseit"))->zeile()->placeholderText(),
             QStringLiteral("tt.mm.jjjj"));
    // The name field is limited and counts.
    tippe(seite, QStringLiteral("name"), QString(130, QLatin1Char('x')));
    // Of 130 typed characters the last two are dropped, and the counter stops at the limit instead
    // of running past it.
    QCOMPARE(feld(seite, QStringLiteral("name"))->text().size(), 128);
    QCOMPARE(feld(seite, QStringLiteral("name"))->zaehler()->text(), QStringLiteral("128/128"));
    QVERIFY(seite->findChild<QLabel*>(QStringLiteral("fusszeile")));
    QCOMPARE(knopf(seite, QStringLiteral("speichernButton"))->text(), QStringLiteral("Speichern"));
    QCOMPARE(knopf(seite, QStringLiteral("speichernButton"))->toolTip(),
             QStringLiteral("Speichern (Strg+S)"));
}

void TestDienstgeber::pruefungenUndGespeicherteForm_data()
{
    // The column names and types have to match the QFETCH lines of the test below, which finds its
    // values by name at run time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("datum"); // the digits typed into the mask
    QTest::addColumn<QStringList>("fehler");
    QTest::addColumn<QVariant>("taetigseit"); // invalid: NULL
    const QString ungueltig = QStringLiteral("Das Datum des Tätigkeitbeginns ist ungültig!");
    QTest::newRow("nur der Name") << "St. Georg"
                                  << ""
                                  << "" << QStringList() << QVariant();
    // The date is typed as day, month, year and stored as one whole number with the year first:
    // 15032024 becomes 20240315.
    QTest::newRow("mit Datum") << "St. Georg"
                               << "pfarramt@st-georg.de"
                               << "15032024" << QStringList() << QVariant(qint64(20240315));
    QTest::newRow("leerer Name") << ""
                                 << ""
                                 << "" << QStringList{"Gemeindename ist erforderlich"} << QVariant();
    QTest::newRow("E-Mail x") << "St. Georg"
                              << "x"
                              << "" << QStringList{"Ungültige E-Mailadresse"} << QVariant();
    // A complete date that does not exist: 2023 is no leap year. The next row does the same with
    // the 31st of April, and the one after it leaves out the year.
    QTest::newRow("29.02.2023") << "St. Georg"
                                << ""
                                << "29022023" << QStringList{ungueltig} << QVariant();
    QTest::newRow("31.04.2024") << "St. Georg"
                                << ""
                                << "31042024" << QStringList{ungueltig} << QVariant();
    QTest::newRow("nur 15.03") << "St. Georg"
                               << ""
                               << "1503" << QStringList{ungueltig} << QVariant();
    // One save reports all the mistakes together, in the order of the fields, and does not stop at
    // the first.
    QTest::newRow("alles falsch") << ""
                                  << "a@"
                                  << "1"
                                  << QStringList{"Gemeindename ist erforderlich", "Ungültige E-Mailadresse",
                                                 ungueltig}
                                  << QVariant();
}

void TestDienstgeber::pruefungenUndGespeicherteForm()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, datum);
    QFETCH(QStringList, fehler);
    QFETCH(QVariant, taetigseit);
    FensterUmgebung u;
    auto* seite = u.oeffne<DienstgeberAddSeite>(Route::gemeindeHinzufuegen);
    tippe(seite, QStringLiteral("name"), name);
    tippe(seite, QStringLiteral("email"), email);
    tippe(seite, QStringLiteral("taetigseit"), datum);
    // The distance is free text and "ca. 12" is accepted and stored unchanged, unlike the rate per
    // kilometre, which has to be a number.
    tippe(seite, QStringLiteral("km"), QStringLiteral("ca. 12"));
    knopf(seite, QStringLiteral("speichernButton"))->click();

    QCOMPARE(meldungen(seite), fehler);
    // After a refused save the form stays on top, the table stays empty and the typed texts are
    // kept. There is no row to read, so the test ends here.
    if (!fehler.isEmpty()) {
        QCOMPARE(u.navigator.oberste(), seite);
        QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Gemeinde")), 0);
        QCOMPARE(feld(seite, QStringLiteral("email"))->text(), email); // the texts stay
        return;
    }
    // The form was opened directly and not from the list, so closing it leads to the home page.
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    QCOMPARE(u.meldung(), QString()); // adding says nothing
    // The first row in a fresh table has the number 1.
    const ResultRow z = gespeichert(u, 1);
    QCOMPARE(z["name"], SqlValue(name));
    QCOMPARE(z["email"], SqlValue(email));
    QCOMPARE(z["km"], SqlValue(QStringLiteral("ca. 12")));
    QCOMPARE(z["telefon"], SqlValue(QString())); // empty text, never NULL
    QVERIFY(!z["sonstiges"].isNull());
    QCOMPARE(z["gemeindedefault"], SqlValue(0));
    // An invalid QVariant in the data row means that the column has to be NULL, as with an empty
    // date field.
    if (taetigseit.isValid())
        QCOMPARE(z["taetigseit"], SqlValue(taetigseit.toLongLong()));
    else
        QVERIFY(z["taetigseit"].isNull());
}

void TestDienstgeber::gespeicherteNullWerteBleibenLeer()
{
    FensterUmgebung u;
    // A row written by another program: NULL everywhere but the name.
    u.db().execute(
        QStringLiteral("INSERT INTO Gemeinde (name, taetigseit, gemeindedefault) VALUES ('Alt', NULL, 1)"));
    // Has to be set before the page is opened, because the form loads its row while opening.
    bearbeiteGemeindeNr = 1;
    auto* seite = u.oeffne<DienstgeberAddSeite>(Route::gemeindeBearbeiten);
    for (FormularFeld* f : seite->felder())
        if (f->objectName() != QLatin1String("name"))
            QVERIFY2(f->text().isEmpty(), qPrintable(f->label()));
    // Saves without any typing, to see what the form makes of the NULL values: the street turns
    // into empty text, while the empty date stays NULL.
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    const ResultRow z = gespeichert(u, 1);
    QVERIFY(z["taetigseit"].isNull());
    QCOMPARE(z["strasse"], SqlValue(QString()));
    QCOMPARE(z["gemeindedefault"], SqlValue(1)); // the form never touches the mark

    // A stored date shows with points.
    u.db().execute(QStringLiteral("UPDATE Gemeinde SET taetigseit = 20240315"));
    // The global still holds 1, so a second form opens on the same row and reads the date just
    // written. 20240315 is turned round to 15.03.2024.
    seite = u.oeffne<DienstgeberAddSeite>(Route::gemeindeBearbeiten);
    QCOMPARE(feld(seite, QStringLiteral("taetigseit"))->text(), QStringLiteral("15.03.2024"));
}

void TestDienstgeber::aktualisierenNenntDenAltenNamen()
{
    FensterUmgebung u;
    const qint64 a = u.gemeinde(QStringLiteral("A"), QStringLiteral("12"), QStringLiteral("Notiz"));
    auto* liste = u.oeffne<DienstgeberSeite>(Route::gemeinde);
    // Goes through the list and not straight to the form, so that the save returns to the list and
    // its reloaded card can be checked.
    QTest::mouseClick(karte(liste, a)->teil(StammdatenKarte::Teil::Bearbeiten), Qt::LeftButton);
    auto* seite = qobject_cast<DienstgeberAddSeite*>(u.navigator.oberste());
    QVERIFY(seite);
    QCOMPARE(knopf(seite, QStringLiteral("speichernButton"))->text(), QStringLiteral("Aktualisieren"));
    QCOMPARE(feld(seite, QStringLiteral("km"))->text(), QStringLiteral("12"));
    QCOMPARE(feld(seite, QStringLiteral("bemerkung"))->text(), QStringLiteral("Notiz"));
    // tippe() replaces the old text: the card later reads "B" and not "AB".
    tippe(seite, QStringLiteral("name"), QStringLiteral("B"));
    knopf(seite, QStringLiteral("speichernButton"))->click();

    QCOMPARE(u.navigator.oberste(), liste);
    // By now the row is called B, so the message has to use the name that was loaded when the form
    // opened.
    QCOMPARE(u.meldung(), QStringLiteral("Daten von A wurden aktualisiert."));
    QCOMPARE(karten(liste).first()->titel(), QStringLiteral("%1 - B").arg(a));
    // A field that was not touched is written back with its old value, so a save must not lose it.
    QCOMPARE(gespeichert(u, a)["bemerkung"], SqlValue(QStringLiteral("Notiz")));
}

void TestDienstgeber::bearbeitenOhneZeileAendertNichts()
{
    FensterUmgebung u;
    u.gemeinde(QStringLiteral("Bleibt"));
    // The table holds a single row, so number 7 finds nothing. The form still counts as editing,
    // with an empty name.
    bearbeiteGemeindeNr = 7;
    auto* seite = u.oeffne<DienstgeberAddSeite>(Route::gemeindeBearbeiten);
    QVERIFY(seite->istBearbeitung());
    QCOMPARE(feld(seite, QStringLiteral("name"))->text(), QString());
    tippe(seite, QStringLiteral("name"), QStringLiteral("Neu"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    // The save closes the form as usual but reports nothing, because no row was updated.
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    QCOMPARE(u.meldung(), QString());
    // Both counts are needed: the first shows that the existing row kept its name, the second that
    // the edit did not turn into a new row.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Gemeinde WHERE name = 'Bleibt'")), 1);
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Gemeinde")), 1);
}

void TestDienstgeber::zuruecksetzenLeertAuchImBearbeitungsmodus()
{
    FensterUmgebung u;
    const qint64 id = u.gemeinde(QStringLiteral("St. Georg"), QStringLiteral("12"));
    bearbeiteGemeindeNr = id;
    auto* seite = u.oeffne<DienstgeberAddSeite>(Route::gemeindeBearbeiten);
    QCOMPARE(feld(seite, QStringLiteral("ort"))->text(), QStringLiteral("12345 St. Georg"));
    // Resetting empties the fields; it does not bring back the stored values.
    knopf(seite, QStringLiteral("zuruecksetzenButton"))->click();
    for (FormularFeld* f : seite->felder())
        QVERIFY2(f->text().isEmpty(), qPrintable(f->label()));
    // With the name gone, the save fails at the check for a name, so the stored row keeps its old
    // content.
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(meldungen(seite), QStringList{QStringLiteral("Gemeindename ist erforderlich")});
    QCOMPARE(gespeichert(u, id)["name"], SqlValue(QStringLiteral("St. Georg")));
    // The message goes with the next reset.
    knopf(seite, QStringLiteral("zuruecksetzenButton"))->click();
    QCOMPARE(meldungen(seite), QStringList());
}

void TestDienstgeber::fehlgeschlagenesSpeichernBehaeltDieEingaben()
{
    FensterUmgebung u;
    // The trigger aborts every insert into the table. The input passes the form's own checks and
    // the failure comes from the database alone.
    u.db().executeScript(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON Gemeinde "
                                        "BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END;"));
    auto* seite = u.oeffne<DienstgeberAddSeite>(Route::gemeindeHinzufuegen);
    tippe(seite, QStringLiteral("name"), QStringLiteral("St. Georg"));
    feld(seite, QStringLiteral("sonstiges"))->setText(QStringLiteral("Schlüssel im Pfarrbüro"));
    knopf(seite, QStringLiteral("speichernButton"))->click();

    QCOMPARE(u.navigator.oberste(), seite);
    // Compares just the beginning of the message, so whatever follows it is left open.
    QVERIFY(
        u.meldung().startsWith(QStringLiteral("Speichern fehlgeschlagen. Die Eingaben bleiben erhalten.")));
    QCOMPARE(feld(seite, QStringLiteral("name"))->text(), QStringLiteral("St. Georg"));
    QCOMPARE(feld(seite, QStringLiteral("sonstiges"))->text(), QStringLiteral("Schlüssel im Pfarrbüro"));

    // With the trigger gone, the same form saves on a second click without anything being typed
    // again. This shows that the kept inputs are still usable and not merely displayed.
    u.db().executeScript(QStringLiteral("DROP TRIGGER sperre;"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(u.zahl(QStringLiteral(
                 "SELECT COUNT(*) AS n FROM Gemeinde WHERE sonstiges = 'Schlüssel im Pfarrbüro'")),
             1);
}

void TestDienstgeber::formularMitDerTastatur()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<DienstgeberAddSeite>(Route::gemeindeHinzufuegen);
    const auto fokus = [] { return QApplication::focusWidget(); };
    QTRY_COMPARE(fokus(), feld(seite, QStringLiteral("name"))->eingabe());

    // Enter moves from one line to the next; the three long texts take line
    // breaks and are left with Tab.
    const QStringList zeilen = {"St. Georg", "Kirchplatz 2", "12345 Lindmoos", "12",
                                "0,30",      "0123 456",     "0170 123",       "pfarramt@st-georg.de",
                                "01092010",  "Organistin"};
    // Entry i is typed into field i of the form. The focus is compared before typing, so a wrong
    // order fails at the field where it begins.
    for (int i = 0; i < zeilen.size(); ++i) {
        QCOMPARE(fokus(), seite->felder().at(i)->eingabe());
        QTest::keyClicks(fokus(), zeilen.at(i));
        QTest::keyClick(fokus(), Qt::Key_Return);
        // The way back is a check box after the rate: Space unticks it, Tab goes on.
        if (i == 4) {
            // The check box is not among felder(), so it takes no place in the list of texts.
            // After the Tab the loop goes on with field 5, the landline number.
            QCOMPARE(fokus(), seite->findChild<QCheckBox*>(QStringLiteral("hinUndZurueck")));
            QTest::keyClick(fokus(), Qt::Key_Space);
            QTest::keyClick(fokus(), Qt::Key_Tab);
        }
    }
    // Return adds a line break here and keeps the focus, which gives "erste\nzweite" in the table.
    for (const char* name : {"vereinbarung", "bemerkung", "sonstiges"}) {
        QCOMPARE(fokus(), feld(seite, QString::fromLatin1(name))->eingabe());
        QTest::keyClicks(fokus(), QStringLiteral("erste"));
        QTest::keyClick(fokus(), Qt::Key_Return);
        QTest::keyClicks(fokus(), QStringLiteral("zweite"));
        QTest::keyClick(fokus(), Qt::Key_Tab);
    }
    // After the last long text the tab order reaches the reset button first and the save button
    // second.
    QCOMPARE(fokus(), knopf(seite, QStringLiteral("zuruecksetzenButton")));
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), knopf(seite, QStringLiteral("speichernButton")));

    // Ctrl+S saves from anywhere in the form.
    feld(seite, QStringLiteral("ort"))->eingabe()->setFocus();
    // The focus was moved back to a field in the middle of the form, so the shortcut has to work
    // away from the save button.
    QTest::keyClick(fokus(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    const ResultRow z = gespeichert(u, 1);
    QCOMPARE(z["mobilfunk"], SqlValue(QStringLiteral("0170 123")));
    QCOMPARE(z["taetigseit"], SqlValue(qint64(20100901)));
    QCOMPARE(z["taetigals"], SqlValue(QStringLiteral("Organistin")));
    QCOMPARE(z["sonstiges"], SqlValue(QStringLiteral("erste\nzweite")));
    // The 0 comes from the Space pressed on the check box after the rate; left alone, the box
    // would have given 1.
    QCOMPARE(fahrtkosten(u, 1), QStringLiteral("0.3/0"));
}

void TestDienstgeber::kilometersatzWirdGeprueftUndGespeichert_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("beide");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QString>("gespeichert"); // kilometersatz/hinUndZurueck
    const QString meldung = QStringLiteral("Numerische Eingabe, z.B.: `0,30` bzw. `0.30`");
    // Comma and point are both accepted, and the stored number has no trailing zero: "0,30"
    // becomes 0.3.
    QTest::newRow("Komma") << "0,30" << true << ""
                           << "0.3/1";
    QTest::newRow("Punkt, nur hin") << "0.25" << false << ""
                                    << "0.25/0";
    // An empty rate is valid and stored as NULL. The row is still written, because the setting for
    // the way back is kept in it.
    QTest::newRow("leer: keiner") << "" << true << ""
                                  << "NULL/1";
    // For refused inputs the last column stays empty and is not compared, since the test ends
    // after checking the message. "3e-1" is a number to many parsers but is refused here too.
    QTest::newRow("Text") << "30 Cent" << true << meldung << "";
    QTest::newRow("Exponent") << "3e-1" << true << meldung << "";
    QTest::newRow("zwei Kommas") << "0,3,0" << true << meldung << "";
}

void TestDienstgeber::kilometersatzWirdGeprueftUndGespeichert()
{
    QFETCH(QString, getippt);
    QFETCH(bool, beide);
    QFETCH(QString, fehler);
    // QFETCH names the variable after the column, which hides the helper gespeichert() inside this
    // function. The stored values are read with fahrtkosten() instead.
    QFETCH(QString, gespeichert);
    FensterUmgebung u;
    auto* seite = u.oeffne<DienstgeberAddSeite>(Route::gemeindeHinzufuegen);
    auto* hinUndZurueck = seite->findChild<QCheckBox*>(QStringLiteral("hinUndZurueck"));
    QVERIFY(hinUndZurueck->isChecked()); // both ways, unless the employer says otherwise
    tippe(seite, QStringLiteral("name"), QStringLiteral("St. Georg"));
    tippe(seite, QStringLiteral("kilometersatz"), getippt);
    hinUndZurueck->setChecked(beide);
    knopf(seite, QStringLiteral("speichernButton"))->click();
    if (!fehler.isEmpty()) {
        QCOMPARE(meldungen(seite), QStringList{fehler});
        // A wrong rate also holds back the employer: no row is written although the name is valid.
        QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Gemeinde")), 0);
        return;
    }
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    QCOMPARE(fahrtkosten(u, 1), gespeichert);
}

// A stored rate shows with a comma; "Zurücksetzen" empties it and ticks both ways again;
// deleting the employer takes its rate along.
void TestDienstgeber::kilometersatzImBearbeitungsmodus()
{
    FensterUmgebung u;
    const qint64 id = u.gemeinde(QStringLiteral("St. Georg"));
    // The values follow the order of the columns: employer, rate, both ways. The 0 differs from
    // the default of a new form, so the unticked box below must come from this row.
    u.db().execute(QStringLiteral("INSERT INTO GemeindeFahrtkosten VALUES (?, 0.3, 0)"), {id});
    bearbeiteGemeindeNr = id;
    auto* seite = u.oeffne<DienstgeberAddSeite>(Route::gemeindeBearbeiten);
    auto* hinUndZurueck = seite->findChild<QCheckBox*>(QStringLiteral("hinUndZurueck"));
    // The rate is shown as stored, "0,3", and is not filled up to two decimals.
    QCOMPARE(feld(seite, QStringLiteral("kilometersatz"))->text(), QStringLiteral("0,3"));
    QVERIFY(!hinUndZurueck->isChecked());
    knopf(seite, QStringLiteral("zuruecksetzenButton"))->click();
    QCOMPARE(feld(seite, QStringLiteral("kilometersatz"))->text(), QString());
    QVERIFY(hinUndZurueck->isChecked());
    // The reset has emptied the name as well, and without a name the save would be refused.
    tippe(seite, QStringLiteral("name"), QStringLiteral("St. Georg"));
    tippe(seite, QStringLiteral("kilometersatz"), QStringLiteral("0,35"));
    knopf(seite, QStringLiteral("speichernButton"))->click();
    QCOMPARE(fahrtkosten(u, id), QStringLiteral("0.35/1"));
    // The employer already had a row of travel costs, so the save has to replace it and not add a
    // second one.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM GemeindeFahrtkosten")), 1);

    // Deletes through the data class and not through the list, so the removal of the rate is shown
    // to happen without the page.
    GemeindeDaten(u.datenbankPfad()).loesche(id);
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM GemeindeFahrtkosten")), 0);
}

// Supplies main() with a QApplication, which the widgets need. The include after it is required
// because a class with Q_OBJECT is defined in a .cpp file and its generated code has to be
// compiled along with it.
QTEST_MAIN(TestDienstgeber)
#include "test_dienstgeber.moc"
