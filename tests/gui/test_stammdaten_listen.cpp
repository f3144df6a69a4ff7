// What the three master-data lists share, tried on each of them: the default
// mark (set, cleared, and kept when writing it fails), the delete question
// with the services it takes along, and the delete that changes nothing when
// it fails halfway.

#include "bausteine/message_bar.h"
#include "bausteine/stammdaten_karte.h"
#include "screens/stammdaten/stammdaten_listen_seite.h"
#include "shell/route_namen.h"
#include "stammdaten_griffe.h"
#include "test_umgebung.h"

#include <QtTest>
#include <functional>

namespace {

// Runs the same test bodies against the Benutzer, Gemeinde and EntgeltTabelle lists by handing
// each one over as a Tabelle value in a QtTest data row. A _data slot fills the rows; the test
// body fetches one, builds a new FensterUmgebung and inserts its records before pushing the route,
// so the page finds them when it opens. It then clicks on the cards and compares both what the
// page shows and what the database holds. Write failures are provoked by SQLite triggers that
// abort one particular step.
const QString endeDerFrage = QStringLiteral("\n\nDieser Vorgang kann nicht mehr rückgängig gemacht werden!");

// One master-data table as its list shows it.
struct Tabelle {
    QString route;
    // Serves as SQL table name, as the name of the data row, and as the key by which the tests and
    // diensteVon() tell the tables apart, so its spelling must match those comparisons.
    QString tabelle;
    QString idSpalte;
    // Like the table and id column, put into the SQL text with arg(), because SQL can bind values
    // to a ? but not identifiers.
    QString defaultSpalte;
    // A record of this table named name (the kind of service for a pay rate).
    std::function<qint64(FensterUmgebung&, const QString& name)> anlegen;
    // anzahl services of the user that name this record.
    std::function<void(FensterUmgebung&, qint64 id, qint64 benutzer, int anzahl)> dienste;
    // The message after the record named "Bert" became the default.
    QString defaultMeldung;
};

// Here the record is itself the user, so the dienste function ignores its benutzer argument and
// books the services on id.
Tabelle benutzerTabelle()
{
    return {Route::benutzer,
            QStringLiteral("Benutzer"),
            QStringLiteral("benutzer_id"),
            QStringLiteral("benutzer_default"),
            [](FensterUmgebung& u, const QString& name) { return u.benutzer(name); },
            [](FensterUmgebung& u, qint64 id, qint64, int anzahl) { u.dienste(id, anzahl); },
            QStringLiteral("Der Benutzer Bert wird auf der Seite zur Erfassung der Diensteinsätze "
                           "vorausgewählt angezeigt.")};
}

Tabelle gemeindeTabelle()
{
    return {Route::gemeinde,
            QStringLiteral("Gemeinde"),
            QStringLiteral("gemeinde_id"),
            QStringLiteral("gemeindedefault"),
            [](FensterUmgebung& u, const QString& name) { return u.gemeinde(name); },
            [](FensterUmgebung& u, qint64 id, qint64 benutzer, int anzahl) {
                // A service needs a pay rate as well; this runs on each call, even when anzahl is
                // 0.
                const qint64 entgelt =
                    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
                // One service a day from 10:00 to 11:00: anzahl 3 gives 1, 2 and 3 January. The
                // day is 1 + i, so anzahl must not exceed 31 or the date becomes invalid.
                for (int i = 0; i < anzahl; ++i)
                    u.dienst(benutzer, id, entgelt, QDateTime(QDate(2024, 1, 1 + i), QTime(10, 0)),
                             QDateTime(QDate(2024, 1, 1 + i), QTime(11, 0)));
            },
            QStringLiteral("Die Gemeinde/ Der Dienstgeber Bert wird auf der Seite zur Erfassung der "
                           "Diensteinsätze vorausgewählt angezeigt.")};
}

// The name goes in as the kind of service beside a fixed "D", which is why the expected message
// reads "D | Bert" and not just "Bert".
Tabelle entgeltTabelle()
{
    return {Route::entgelttabelle,
            QStringLiteral("EntgeltTabelle"),
            QStringLiteral("entgelt_id"),
            QStringLiteral("entgeltDefault"),
            [](FensterUmgebung& u, const QString& name) { return u.entgelt(QStringLiteral("D"), name, 1.5); },
            [](FensterUmgebung& u, qint64 id, qint64 benutzer, int anzahl) {
                const qint64 gemeinde = u.gemeinde(QStringLiteral("St. Georg"));
                for (int i = 0; i < anzahl; ++i)
                    u.dienst(benutzer, gemeinde, id, QDateTime(QDate(2024, 1, 1 + i), QTime(10, 0)),
                             QDateTime(QDate(2024, 1, 1 + i), QTime(11, 0)));
            },
            QStringLiteral("Der Vergütungssatz D | Bert wird auf der Seite zur Erfassung der "
                           "Diensteinsätze vorausgewählt angezeigt.")};
}

QList<Tabelle> alleTabellen()
{
    return {benutzerTabelle(), gemeindeTabelle(), entgeltTabelle()};
}

// Shared by the _data slots that need no further columns. The column name "t" and its type must
// match the QFETCH(Tabelle, t) in the test bodies.
void tabellenZeilen()
{
    QTest::addColumn<Tabelle>("t");
    for (const Tabelle& t : alleTabellen())
        QTest::newRow(qPrintable(t.tabelle)) << t;
}

// Counts the services that point at this record, read from the database and not from the page. Any
// table other than Benutzer and Gemeinde falls through to entgelt_id, so a fourth table would need
// its own branch.
qint64 diensteVon(FensterUmgebung& u, const Tabelle& t, qint64 id)
{
    const QString spalte = t.tabelle == QLatin1String("Benutzer")   ? QStringLiteral("benutzer_id")
                           : t.tabelle == QLatin1String("Gemeinde") ? QStringLiteral("gemeinde_id")
                                                                    : QStringLiteral("entgelt_id");
    return u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste WHERE %1 = ?").arg(spalte), {id});
}

} // namespace

// Lets a Tabelle travel as a QtTest data column. The macro specialises a Qt template and therefore
// stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Tabelle)

class TestStammdatenListen : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each data row, not just once per test function, so no row starts
    // with global state left by the one before.
    void init() { TestUmgebung::globaleZuruecksetzen(); }

    // QtTest finds the data by name: the slot must be called exactly like its test plus "_data".
    void defaultSetzenUndAufheben_data() { tabellenZeilen(); }
    void defaultSetzenUndAufheben();
    void defaultIstAtomar_data() { tabellenZeilen(); }
    void defaultIstAtomar();
    void loeschFrageNenntDieDienste_data();
    void loeschFrageNenntDieDienste();
    void loeschenIstAtomar_data() { tabellenZeilen(); }
    void loeschenIstAtomar();
};

void TestStammdatenListen::defaultSetzenUndAufheben()
{
    QFETCH(Tabelle, t);
    FensterUmgebung u;
    const qint64 a = t.anlegen(u, QStringLiteral("Anna"));
    const qint64 b = t.anlegen(u, QStringLiteral("Bert"));
    const qint64 c = t.anlegen(u, QStringLiteral("Cora"));
    // Only exactly 1 marks the default; 2 does not.
    const QString setze =
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(t.tabelle, t.defaultSpalte, t.idSpalte);
    u.db().execute(setze, {1, a});
    // The 2 also tests the clearing later on: if choosing Bert reset only marks equal to 1, Cora's
    // 2 would remain and the count of non-zero marks would be 2 instead of 1.
    u.db().execute(setze, {2, c});
    auto* seite = qobject_cast<StammdatenListenSeite*>(u.navigator.push(t.route));
    QVERIFY(seite);
    QCOMPARE(haekchen(seite), (QList<bool>{true, false, false}));

    QTest::mouseClick(karte(seite, b)->defaultBox(), Qt::LeftButton);
    // Polled, because the page may need the event loop before it shows the new state. The three
    // values stand for Anna, Bert and Cora.
    QTRY_COMPARE(haekchen(seite), (QList<bool>{false, true, false}));
    QCOMPARE(u.meldung(), t.defaultMeldung);
    const QString markiert =
        QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2 <> 0").arg(t.tabelle, t.defaultSpalte);
    QCOMPARE(u.zahl(markiert), 1);
    // The count above accepts any non-zero value; this checks that the one mark left is Bert's and
    // is exactly 1.
    QCOMPARE(
        u.zahl(
            QStringLiteral("SELECT %1 AS n FROM %2 WHERE %3 = ?").arg(t.defaultSpalte, t.tabelle, t.idSpalte),
            {b}),
        1);

    // Clicking the marked box clears every mark, without a message.
    u.navigator.messageBar()->verbergen();
    QTest::mouseClick(karte(seite, b)->defaultBox(), Qt::LeftButton);
    QTRY_COMPARE(haekchen(seite), (QList<bool>{false, false, false}));
    // Holds only because the bar was emptied before the click; otherwise the message about Bert
    // would still be there.
    QCOMPARE(u.meldung(), QString());
    QCOMPARE(u.zahl(markiert), 0);
}

void TestStammdatenListen::defaultIstAtomar()
{
    QFETCH(Tabelle, t);
    FensterUmgebung u;
    const qint64 a = t.anlegen(u, QStringLiteral("Anna"));
    const qint64 b = t.anlegen(u, QStringLiteral("Bert"));
    // Must run before the trigger exists, which would abort this update as well, since it too
    // writes a 1.
    u.db().execute(
        QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = ?").arg(t.tabelle, t.defaultSpalte, t.idSpalte), {a});
    // Clearing every mark works, marking the new default fails: the old mark must stay.
    u.db().executeScript(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON %1 WHEN NEW.%2 = 1 "
                                        "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;")
                             .arg(t.tabelle, t.defaultSpalte));
    auto* seite = qobject_cast<StammdatenListenSeite*>(u.navigator.push(t.route));
    QTest::mouseClick(karte(seite, b)->defaultBox(), Qt::LeftButton);
    // Waiting for the message first means the attempt is over when the marks are compared. Just
    // the beginning is checked, so the rest of the text is free to vary.
    QTRY_VERIFY(u.meldung().startsWith(QStringLiteral("Die Vorauswahl konnte nicht gespeichert werden.")));
    // Bert's box must not stay ticked after the failed write: the page has to show what is stored.
    QCOMPARE(haekchen(seite), (QList<bool>{true, false}));
    QCOMPARE(
        u.zahl(
            QStringLiteral("SELECT %1 AS n FROM %2 WHERE %3 = ?").arg(t.defaultSpalte, t.tabelle, t.idSpalte),
            {a}),
        1);
}

// Rows give the number of services of two users and the exact title and text expected. Values must
// be streamed in the order of the columns, as QtTest assigns them by position.
void TestStammdatenListen::loeschFrageNenntDieDienste_data()
{
    QTest::addColumn<Tabelle>("t");
    QTest::addColumn<int>("vonMaxi");
    QTest::addColumn<int>("vonMoritz");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    const QString keiner = QStringLiteral("sind keine Diensteinsätze zugeordnet.😎");
    const QString einer =
        QStringLiteral("ist 1 Diensteinsatz zugeordnet, welcher ebenfalls entfernt wird !!🧐");
    // Written as escapes because U+FE0F is invisible: it follows each warning sign and asks for
    // the emoji form. The texts are compared character by character, so leaving it out would fail
    // the rows.
    const QString warnung = QStringLiteral("!!\u26A0\uFE0F\u26A0\uFE0F");

    // Ends in a line break and a space, unlike the openings for Gemeinde and Entgelt; the space is
    // part of the expected text.
    const QString benutzer = QStringLiteral("Hinweis: Dem Benutzer\nSt. Georg\n ");
    const QString benutzerTitel = QStringLiteral("Soll der Benutzer\nSt. Georg\ngelöscht werden?");
    QTest::newRow("Benutzer, keiner")
        << benutzerTabelle() << 0 << 0 << benutzerTitel << benutzer + keiner + endeDerFrage;
    QTest::newRow("Benutzer, einer") << benutzerTabelle() << 1 << 0 << benutzerTitel
                                     << benutzer + einer + endeDerFrage;
    QTest::newRow("Benutzer, zwölf") << benutzerTabelle() << 12 << 0 << benutzerTitel
                                     << benutzer +
                                            QStringLiteral("sind 12 Diensteinsätze zugeordnet, welche "
                                                           "ebenfalls entfernt werden ") +
                                            warnung + endeDerFrage;

    const QString gemeinde = QStringLiteral("Hinweis: Dem Dienstgeber/Der Kirchengemeinde\nSt. Georg\n");
    const QString gemeindeTitel = QStringLiteral("Soll der Dienstgeber\nSt. Georg\ngelöscht werden?");
    const QString gemeindeFuenf =
        QStringLiteral("sind 5 Diensteinsätze zugeordnet, welche ebenfalls entfernt werden ") + warnung;
    // For a Gemeinde without services the question adds a line that deleting is possible without
    // restrictions; the other two tables have no such line.
    QTest::newRow("Gemeinde, keiner")
        << gemeindeTabelle() << 0 << 0 << gemeindeTitel
        << gemeinde + keiner + QStringLiteral("\nLöschen von St. Georg ist ohne Einschränkungen möglich.") +
               endeDerFrage;
    QTest::newRow("Gemeinde, einer") << gemeindeTabelle() << 1 << 0 << gemeindeTitel
                                     << gemeinde + einer + endeDerFrage;
    QTest::newRow("Gemeinde, fünf eines Benutzers")
        << gemeindeTabelle() << 5 << 0 << gemeindeTitel << gemeinde + gemeindeFuenf + "\n" + endeDerFrage;
    // 3 + 2 gives the 5 in the text, and the 2 in brackets counts the users, not services.
    QTest::newRow("Gemeinde, fünf zweier Benutzer")
        << gemeindeTabelle() << 3 << 2 << gemeindeTitel
        << gemeinde + gemeindeFuenf +
               QStringLiteral("\n\nEs werden die Diensteinsätze aller Benutzer (2) in dieser "
                              "Dienststelle/Kirchengemeinde gelöscht.") +
               endeDerFrage;
    // Two users again, but with 1 + 1 = 2 services the note about all users is not expected, just
    // the line break that a single user's five services also get. The number of users alone
    // therefore does not decide.
    QTest::newRow("Gemeinde, zwei zweier Benutzer")
        << gemeindeTabelle() << 1 << 1 << gemeindeTitel
        << gemeinde + QStringLiteral("sind 2 Diensteinsätze zugeordnet, welche ebenfalls entfernt werden ") +
               warnung + "\n" + endeDerFrage;

    const QString entgelt = QStringLiteral("Hinweis: Dem Vergütungssatz\nSt. Georg\n");
    const QString entgeltTitel = QStringLiteral("Soll der Vergütungssatz\nSt. Georg\ngelöscht werden?");
    // Differs from the Gemeinde sentence by the word "dadurch", so the two cannot share one
    // string.
    const QString entgeltFuenf =
        QStringLiteral("sind 5 Diensteinsätze zugeordnet, welche dadurch ebenfalls entfernt werden ") +
        warnung;
    QTest::newRow("Entgelt, keiner") << entgeltTabelle() << 0 << 0 << entgeltTitel
                                     << entgelt + keiner + endeDerFrage;
    QTest::newRow("Entgelt, einer") << entgeltTabelle() << 0 << 1 << entgeltTitel
                                    << entgelt + einer + endeDerFrage;
    QTest::newRow("Entgelt, fünf eines Benutzers")
        << entgeltTabelle() << 5 << 0 << entgeltTitel << entgelt + entgeltFuenf + "\n" + endeDerFrage;
    QTest::newRow("Entgelt, fünf zweier Benutzer")
        << entgeltTabelle() << 4 << 1 << entgeltTitel
        << entgelt + entgeltFuenf +
               QStringLiteral("\n\nEs werden die Diensteinsätze aller Benutzer (2) in diesem Vergütungssatz "
                              "gelöscht.") +
               endeDerFrage;
    // The same pair of cases as for Gemeinde: 4 + 1 services bring the note about all users, 1 + 1
    // do not.
    QTest::newRow("Entgelt, zwei zweier Benutzer")
        << entgeltTabelle() << 1 << 1 << entgeltTitel
        << entgelt +
               QStringLiteral("sind 2 Diensteinsätze zugeordnet, welche dadurch ebenfalls entfernt werden ") +
               warnung + "\n" + endeDerFrage;
}

void TestStammdatenListen::loeschFrageNenntDieDienste()
{
    QFETCH(Tabelle, t);
    QFETCH(int, vonMaxi);
    QFETCH(int, vonMoritz);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    FensterUmgebung u;
    // The record asked about is named "St. Georg" in every table; a second
    // record with services of its own is not counted.
    const qint64 id = t.anlegen(u, QStringLiteral("St. Georg"));
    const qint64 andere = t.anlegen(u, QStringLiteral("Andere"));
    // For Benutzer the record asked about is the user, so no separate Maxi is created and vonMaxi
    // lands on the record itself.
    const qint64 maxi = t.tabelle == QLatin1String("Benutzer") ? id : u.benutzer(QStringLiteral("Maxi"));
    const qint64 moritz = u.benutzer(QStringLiteral("Moritz"));
    t.dienste(u, id, maxi, vonMaxi);
    // Skipped for Benutzer, whose dienste function ignores the user passed in: Moritz's services
    // would be booked on the record in question and change its count.
    if (t.tabelle != QLatin1String("Benutzer")) {
        t.dienste(u, id, moritz, vonMoritz);
        t.dienste(u, andere, moritz, 3);
    }
    // Taken before the click for the comparison after "Abbruch". In the row with 3 and 2 it is 5;
    // the three services of the other record are not in it.
    const qint64 vorher = diensteVon(u, t, id);
    auto* seite = qobject_cast<StammdatenListenSeite*>(u.navigator.push(t.route));

    // Set up before the click, since the click is what brings up the question. It presses the
    // named button and keeps the title and text shown, which are compared afterwards.
    DialogAntwort antwort;
    antwort.beim(QStringLiteral("abbruchButton"));
    QTest::mouseClick(karte(seite, id)->teil(StammdatenKarte::Teil::Loeschen), Qt::LeftButton);
    QTRY_VERIFY(antwort.gezeigt);
    QCOMPARE(antwort.titel, titel);
    QCOMPARE(antwort.text, text);

    // "Abbruch" removes nothing; the list is still there.
    QCOMPARE(
        u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2 = ?").arg(t.tabelle, t.idSpalte), {id}),
        1);
    QCOMPARE(diensteVon(u, t, id), vorher);
    QTRY_VERIFY(karte(seite, id));
}

// Confirms the question with "loeschenButton" while a trigger blocks the removal of the record,
// then checks that services and card are both still there.
void TestStammdatenListen::loeschenIstAtomar()
{
    QFETCH(Tabelle, t);
    FensterUmgebung u;
    const qint64 id = t.anlegen(u, QStringLiteral("Fest"));
    const qint64 benutzer = t.tabelle == QLatin1String("Benutzer") ? id : u.benutzer(QStringLiteral("Maxi"));
    t.dienste(u, id, benutzer, 4);
    // The services go first; when removing the record then fails, they must come back.
    u.db().executeScript(QStringLiteral("CREATE TRIGGER sperre BEFORE DELETE ON %1 "
                                        "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;")
                             .arg(t.tabelle));
    auto* seite = qobject_cast<StammdatenListenSeite*>(u.navigator.push(t.route));

    DialogAntwort antwort;
    antwort.beim(QStringLiteral("loeschenButton"));
    QTest::mouseClick(karte(seite, id)->teil(StammdatenKarte::Teil::Loeschen), Qt::LeftButton);
    QTRY_VERIFY(antwort.gezeigt);
    QTRY_VERIFY(u.meldung().startsWith(QStringLiteral("Löschen fehlgeschlagen, es wurde nichts gelöscht.")));
    // If the removal of the services had been kept although the record's failed, this would be 0
    // instead of 4.
    QCOMPARE(diensteVon(u, t, id), 4);
    QVERIFY(karte(seite, id));
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestStammdatenListen)
#include "test_stammdaten_listen.moc"
