/*
 * Runs the SQLite wrapper against real database files: opening, schema, reading and writing
 * values, prepared statements, transactions, limits and copying. Most tests reach the file through
 * the fixture's open(), which makes a new connection on each call, so what one connection wrote
 * reaches the next through the file. Tests on the program's own tables call schema() first; the
 * others create small tables whose columns suit the case. Errors are expected as Fehler
 * exceptions. The statement builders and the list of exam levels are checked without a database.
 */
#include "datenbank/database.h"
#include "fake_platform.h"
#include "plattform/assets.h"
#include "vars_und_consts.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace {

// GoogleTest builds a new fixture object for each test, so no test may count on rows or settings
// of another.
class DatenbankTest : public ::testing::Test {
protected:
    // Must exist before datenbank() is called, because the path that function gives lies in this
    // platform's documents folder.
    FakePlatform platform;
    Database open() { return Database::open(datenbank()); }
    void schema()
    {
        Database db = open();
        db.executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
    }
};

TEST_F(DatenbankTest, DatabaseLivesInDocumentsFolder)
{
    EXPECT_EQ(datenbank(), QDir(platform.documentsPath()).filePath("tavikdienste.db"));
}

TEST_F(DatenbankTest, FirstOpenCreatesFileAndSchemaMakesItsEmptyTables)
{
    // Without this check a file left in the folder would let the test pass although opening
    // created nothing.
    ASSERT_FALSE(QFile::exists(datenbank()));
    schema();
    EXPECT_TRUE(QFile::exists(datenbank()));
    Database db = open();
    // The list below must match in full, in the order of the names. It would also show
    // sqlite_sequence, which SQLite adds as soon as a table uses AUTOINCREMENT, so such a change
    // to the schema fails here.
    const ResultRows tables = db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    QStringList names;
    for (const ResultRow& row : tables)
        names << row["name"].toText();
    // The four tables of every file, and those added later beside them.
    EXPECT_EQ(names, QStringList({"AbgerechneterDienst", "Abrechnung", "Benutzer", "Dienste",
                                  "EntgeltTabelle", "Gemeinde", "GemeindeFahrtkosten"}));
    for (const QString& table : names)
        EXPECT_TRUE(db.query("SELECT * FROM " + table).isEmpty()) << table.toStdString();
}

TEST_F(DatenbankTest, SchemaRunsAgainWithoutTouchingRows)
{
    schema();
    open().execute("INSERT INTO Benutzer (name) VALUES (?)", {"Maxi"});
    // A script with a plain CREATE TABLE would throw on this second run, and one that drops its
    // tables first would lose the row.
    schema();
    const ResultRows rows = open().query("SELECT * from Benutzer; ");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["name"].toText(), "Maxi");
}

TEST_F(DatenbankTest, ValuesComeBackInTheStoredFormOfTheirColumn)
{
    schema();
    Database db = open();
    // SQL ignores case in column names, so stundensatz finds the column here. The lookup in a
    // result row is exact, which is why the read below uses the declared spelling stundenSatz.
    db.execute("INSERT INTO Benutzer (name, stundensatz) VALUES (?, ?)", {"A", 25.0});
    db.execute("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, entgeltDefault) "
               "VALUES (?, ?, ?, ?)",
               {"A", "Predigtgottesdienst", 1, 0});
    db.execute("INSERT INTO Gemeinde (name, km) VALUES (?, ?)", {"St. Georg", "12"});
    db.execute("INSERT INTO Dienste (benutzer_id, km, bemerkung) VALUES (?, ?, ?)", {1, "7,5", ""});

    const ResultRow benutzer = db.query(holeBenutzerMitNr(1)).value(0);
    EXPECT_TRUE(benutzer["stundenSatz"].isReal()) << "readers look the rate up under its declared name";
    EXPECT_EQ(benutzer["stundenSatz"], SqlValue(25.0));
    EXPECT_EQ(benutzer["benutzer_default"], SqlValue(0)) << "a new user is not the default";
    EXPECT_TRUE(benutzer["vorname"].isNull());

    const ResultRow entgelt = db.query(holeEntgeltMitNr(1)).value(0);
    // The factor was bound as the integer 1; the column's REAL type turns it into 1.0 on storing.
    EXPECT_TRUE(entgelt["stundenFaktor"].isReal());
    EXPECT_EQ(entgelt["stundenFaktor"].toDouble(), 1.0);

    EXPECT_EQ(db.query(holeGemeindeMitNr(1)).value(0)["km"], SqlValue("12"));
    EXPECT_EQ(db.query(holeGemeindeMitNr(1)).value(0)["gemeindedefault"], SqlValue(0));
    const ResultRow dienst = db.query("SELECT * FROM Dienste").value(0);
    EXPECT_EQ(dienst["km"], SqlValue("7,5"));
    EXPECT_EQ(dienst["bemerkung"], SqlValue("")) << "an empty text stays text, never NULL";

    // A NUL inside a stored text (written by another program) does not cut it.
    const QString mitNull = QStringLiteral("vor") + QChar(u'\0') + QStringLiteral("nach");
    db.execute("UPDATE Dienste SET bemerkung = ?", {mitNull});
    EXPECT_EQ(db.query("SELECT bemerkung FROM Dienste").value(0)["bemerkung"].toText(), mitNull);
    // length() of a text stops at the first NUL and would give 3. As a blob all bytes count: 3 for
    // "vor", 1 for the NUL and 4 for "nach" make 8.
    EXPECT_EQ(db.query("SELECT length(CAST(bemerkung AS BLOB)) AS n FROM Dienste").value(0)["n"].toInt(), 8);
}

TEST_F(DatenbankTest, StoredRealsOutsideTheIntegerRangeReadAsTheNearestInteger)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    // Bare literals have no column that could convert them, so toInt() receives the reals
    // themselves. 9e999 is too large for a double and becomes infinity.
    const ResultRow row = open()
                              .query("SELECT 1e19 AS gross, -1e19 AS klein, 9e999 AS plusUnendlich, "
                                     "-9e999 AS minusUnendlich, 9223372036854775808.0 AS grenze, "
                                     "-9223372036854775808.0 AS untergrenze, -2.9 AS bruch")
                              .value(0);
    // 9223372036854775808.0 is 2^63, one more than the largest qint64, so it is cut to max. Its
    // negative is exactly min and fits. -2.9 is cut toward zero and gives -2, not -3.
    const std::pair<const char*, qint64> expected[] = {
        {"gross", max},  {"klein", min},       {"plusUnendlich", max}, {"minusUnendlich", min},
        {"grenze", max}, {"untergrenze", min}, {"bruch", -2},
    };
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(row[name].isReal()) << name;
        EXPECT_EQ(row[name].toInt(), value) << name;
    }
    // NaN is built in C++ because it cannot come out of a query. It needs a case of its own, as
    // C++ leaves the cast of NaN to an integer undefined.
    EXPECT_EQ(SqlValue(std::nan("")).toInt(), 0) << "NaN reads like the NULL SQLite stores for it";

    // The statement's own reader gives the same numbers, stored in a table as a report reads them.
    Database db = open();
    // An INTEGER column converts a real only when nothing is lost. These are too large or have a
    // fraction, so they stay reals and integer() must do the conversion itself.
    db.executeScript("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (1e19), (-1e19), (9e999), (-9e999), "
                     "(9223372036854775808.0), (-2.9);");
    PreparedStatement lesen = db.prepare("SELECT v FROM t ORDER BY rowid");
    lesen.start();
    QList<qint64> gelesen;
    while (lesen.step())
        gelesen.append(lesen.integer(0));
    EXPECT_EQ(gelesen, (QList<qint64>{max, min, max, min, max, -2}));
}

// Every connection runs defensive and distrusts the file's schema: the
// structure cannot be written directly, and nothing of a file's schema may
// call a function with side effects.
TEST_F(DatenbankTest, EveryConnectionIsDefensive)
{
    Database db = open();
    db.executeScript("CREATE TABLE t (v); INSERT INTO t VALUES (1);");
    EXPECT_THROW(db.executeScript("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = 'x';"),
                 Fehler);
    EXPECT_EQ(db.query("PRAGMA trusted_schema").value(0)["trusted_schema"].toInt(), 0);
    // trusted_schema belongs to the connection and is not stored in the file, so both ways of
    // opening have to switch it off.
    EXPECT_EQ(
        Database::openReadOnly(datenbank()).query("PRAGMA trusted_schema").value(0)["trusted_schema"].toInt(),
        0);
}

// A statement from a file's view that never ends is stopped at the limit.
TEST_F(DatenbankTest, ATimeLimitStopsAStatementThatNeverEnds)
{
    Database db = open();
    db.setTimeLimit(std::chrono::milliseconds(100));
    // COUNT(*) gives its first row only after the recursion has ended, which it never does.
    // Nothing but the time limit can return control, so if the limit breaks, this test hangs
    // instead of failing.
    EXPECT_THROW(db.query("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
                          "SELECT COUNT(*) AS n FROM r"),
                 Fehler);
}

// A new database file is private to its owner, whatever the umask lets through.
TEST_F(DatenbankTest, ANewFileIsReadableByItsOwnerOnly)
{
    // With umask 022 a file made with the usual rights would be readable by group and others, so
    // the strict rights must come from opening the database. The umask holds for the whole
    // process; the old one is kept and put back for the tests that follow.
    const mode_t alt = ::umask(022);
    schema();
    ::umask(alt);
    // Qt reports the owner's rights and those of the current user separately. The test's user owns
    // the file, so both pairs appear, and a right for group or others would break the equality.
    EXPECT_EQ(QFile::permissions(datenbank()), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(DatenbankTest, ResultColumnsAreNamedAsWrittenAndUnknownNamesGiveNull)
{
    schema();
    Database db = open();
    db.execute("INSERT INTO Dienste (benutzer_id) VALUES (?)", {3});
    db.execute("INSERT INTO Dienste (benutzer_id) VALUES (?)", {3});
    // Without an alias SQLite names the column after the expression as written, so
    // "COUNT(benutzer_id)" is the key and the lower-case form finds nothing. The blanks and line
    // breaks around the statement must not matter.
    const ResultRow row = db.query("            SELECT COUNT(benutzer_id)\n            FROM Dienste\n"
                                   "            WHERE benutzer_id = 3\n          ")
                              .value(0);
    EXPECT_EQ(row["COUNT(benutzer_id)"], SqlValue(2));
    EXPECT_TRUE(row["count(benutzer_id)"].isNull());
    EXPECT_FALSE(row.contains("gibtsnicht"));
}

TEST_F(DatenbankTest, PreparedStatementRunsManyTimesWithItsOwnValues)
{
    schema();
    Database db = open();
    // The statement is prepared once, and each execute() must replace all six values. The last one
    // is entgeltDefault: row A passes 1, which the final check finds again.
    PreparedStatement insert = db.prepare(prepareInsertEntgelte);
    insert.execute({"A", "Predigtgottesdienst", 1.5, 0, 0, 1});
    insert.execute({"B", "Wortgottesdienst", 1.0, 0, 0, 0});
    insert.release();
    const ResultRows rows = db.query("SELECT * FROM EntgeltTabelle");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1]["artDesDienstes"].toText(), "Wortgottesdienst");
    EXPECT_EQ(rows[0]["entgeltDefault"], SqlValue(1));
}

TEST_F(DatenbankTest, TextIsBoundAsValueAndCannotChangeTheStatement)
{
    schema();
    Database db = open();
    const QString boese = "x'); DROP TABLE Benutzer; --";
    // Put into the statement's text, the quote would end the literal and the DROP would run.
    // Bound, it is plain data, and the query below shows that both the table and the exact text
    // are there.
    db.execute("INSERT INTO Benutzer (name) VALUES (?)", {boese});
    EXPECT_EQ(db.query("SELECT name FROM Benutzer").value(0)["name"].toText(), boese);
}

TEST_F(DatenbankTest, FailuresThrowAndLeaveTheDataAsItWas)
{
    schema();
    Database db = open();
    EXPECT_THROW(db.execute("INSERT INTO GibtEsNicht VALUES (1)"), Fehler);
    // One placeholder and no value: the count is checked, since SQLite itself would treat the
    // unbound placeholder as NULL.
    EXPECT_THROW(db.execute("INSERT INTO Benutzer (name) VALUES (?)", {}), Fehler)
        << "a missing value is an error, not a silent NULL";

    db.execute("INSERT INTO Dienste (benutzer_id) VALUES (1)");
    try {
        // tx lives inside the try block, so its destructor runs before the handler is entered. The
        // second DELETE throws, commit() is never reached, and the destructor undoes the first
        // DELETE. If nothing threw, the commit would leave 0 rows and the check below would fail.
        Transaction tx(db);
        db.execute("DELETE FROM Dienste WHERE benutzer_id = ?", {1});
        db.execute("DELETE FROM GibtEsNicht WHERE benutzer_id = ?", {1});
        tx.commit();
    } catch (const Fehler&) {
    }
    EXPECT_EQ(db.query("SELECT * FROM Dienste").size(), 1) << "the first delete was rolled back";
}

// Stepping reads what query() reads, column by column: every reader agrees
// with SqlValue's lenient one, whatever the stored type.
TEST_F(DatenbankTest, SteppingReadsEachRowAsQueryDoes)
{
    Database db = open();
    // The columns have no declared type, so each value keeps the type it was written with.
    // hex(zeroblob(300)) is 600 zeros, and replacing each pair gives 300 times 'ä', a text of 600
    // bytes in UTF-8. Some values appear twice, so reading an equal value again is covered as
    // well.
    db.executeScript(
        "CREATE TABLE w (n, x);"
        "INSERT INTO w VALUES ('ganz', 12), ('real', 0.1), ('text', ' 7 '), ('umlaut', 'Straße'),"
        "('leer', ''), ('null', NULL), ('nul', CAST(X'610062' AS TEXT)), ('wieder', 'Straße'),"
        "('lang', replace(hex(zeroblob(300)), '00', 'ä')), ('lang wieder', replace(hex(zeroblob(300)), '00', "
        "'ä')),"
        "('ganz wieder', 12), ('text wieder', 'ganz');");
    const ResultRows zeilen = db.query("SELECT n, x AS wert FROM w");
    PreparedStatement schritte = db.prepare("SELECT n, x AS wert FROM w");
    schritte.start();
    // The position is looked up once before the first step and holds for every row of the run.
    const int wert = schritte.column("wert");
    EXPECT_EQ(schritte.column("x"), -1) << "the alias, not the column, names the result";
    int i = 0;
    while (schritte.step()) {
        // The loop indexes the query's rows in step with the statement; this stops it before a
        // surplus row would read past their end. Too few rows show in the comparison after the
        // loop.
        ASSERT_LT(i, zeilen.size());
        const SqlValue erwartet = zeilen[i]["wert"];
        const std::string fall = zeilen[i]["n"].toText().toStdString();
        EXPECT_EQ(schritte.value(wert), erwartet) << fall;
        EXPECT_EQ(schritte.isNull(wert), erwartet.isNull()) << fall;
        EXPECT_EQ(schritte.integer(wert), erwartet.toInt()) << fall;
        EXPECT_EQ(schritte.real(wert), erwartet.toDouble()) << fall;
        EXPECT_EQ(schritte.text(wert), erwartet.toText()) << fall;
        EXPECT_EQ(QString::fromUtf8(schritte.utf8(wert)), erwartet.toText()) << fall;
        EXPECT_EQ(schritte.row()["wert"], erwartet) << fall;
        // A name the result does not have reads as NULL, as in a result row.
        EXPECT_TRUE(schritte.isNull(-1));
        EXPECT_EQ(schritte.text(-1), QString());
        ++i;
    }
    EXPECT_EQ(i, zeilen.size());
    // sqlite3_step() called again after the last row starts the statement over by itself, so the
    // wrapper has to remember that it is done. Otherwise the first row would come back here.
    EXPECT_FALSE(schritte.step()) << "past the end it stays at the end";
    EXPECT_TRUE(schritte.isNull(wert)) << "no row, no value";

    // Started again, it begins at the first row.
    schritte.start();
    ASSERT_TRUE(schritte.step());
    EXPECT_EQ(schritte.text(0), "ganz");
}

TEST_F(DatenbankTest, SteppingFailuresThrow)
{
    Database db = open();
    db.executeScript("CREATE TABLE z (n INTEGER NOT NULL);");
    PreparedStatement einfuegen = db.prepare("INSERT INTO z VALUES (?)");
    // start() only binds the NULL and does not run the statement, so it must not throw. The NOT
    // NULL rule is broken, and reported, in step().
    einfuegen.start({SqlValue()});
    EXPECT_THROW(einfuegen.step(), Fehler);
    einfuegen.release();
    EXPECT_THROW(einfuegen.step(), Fehler) << "a released statement steps no more";
}

TEST_F(DatenbankTest, OpeningAnUnusablePathThrows)
{
    // Opening creates a missing file but not the folders above it.
    EXPECT_THROW(Database::open(platform.documentsPath() + "/fehlt/ganz/tavik.db"), Fehler);
}

TEST(QueryBuilder, WritesTheNumberIntoTheStatement)
{
    // The comparison covers the whole text, including the semicolon and the blank at its end.
    // 12345678901 does not fit into 32 bits, so the builders must take the id as a 64-bit number.
    EXPECT_EQ(holeBenutzerMitNr(7), "SELECT * FROM Benutzer WHERE benutzer_id = 7; ");
    EXPECT_EQ(holeGemeindeMitNr(-1), "SELECT * FROM Gemeinde WHERE gemeinde_id = -1; ");
    EXPECT_EQ(holeEntgeltMitNr(12345678901), "SELECT * FROM EntgeltTabelle WHERE entgelt_id = 12345678901; ");
}

TEST(Globals, ExamLevelsInOrder)
{
    // The lists are compared position by position, so moving an entry fails as much as renaming
    // one.
    EXPECT_EQ(abcdItems, QStringList({"ohne Prüfung", "D-Prüfung", "C-Prüfung", "B-Prüfung", "A-Prüfung"}));
}

// A copy that runs out of room says so, in the words of the side that
// failed; SQLite's "not an error" of the other side is no detail.
TEST_F(DatenbankTest, AFullCopySaysWhatHappened)
{
    schema();
    Database quelle = open();
    {
        Transaction tx(quelle);
        // 200 rows of 500 characters are about 100,000 bytes, while three pages of SQLite's
        // default 4096 bytes hold 12,288.
        for (int i = 0; i < 200; ++i)
            quelle.execute("INSERT INTO Benutzer (name, sonstiges) VALUES (?, ?)", {"A", QString(500, 'x')});
        tx.commit();
    }
    Database ziel = Database::open(QDir(platform.documentsPath()).filePath("kopie.db"));
    // The page limit belongs to this connection and is not stored in the file, so the copy has to
    // go into this same object.
    ziel.execute("PRAGMA max_page_count = 3");
    try {
        quelle.copyTo(ziel);
        // Reached only if copyTo() did not throw. The try block is used in place of EXPECT_THROW
        // because the exception's contents are checked below.
        ADD_FAILURE() << "copied into three pages";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.art(), Fehler::Art::Voll) << f.what();
        // meldung() is the fixed sentence for this kind of error, while SQLite's own words go to
        // detail(), after a prefix that names the step.
        EXPECT_EQ(f.meldung(), Fehler::satz(Fehler::Art::Voll));
        EXPECT_FALSE(f.detail().contains("not an error")) << f.detail().toStdString();
        EXPECT_TRUE(f.detail().startsWith("Kopie: database or disk is full")) << f.detail().toStdString();
    }
}

} // namespace
