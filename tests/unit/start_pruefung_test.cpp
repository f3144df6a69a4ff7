// What start-up decides before a screen may touch the database, on real
// files: another instance, another program's lock, a damaged file, no home.

#include "datei_lesen.h"
#include "daten/dienste_daten.h"
#include "daten/schema_skript.h"
#include "datenbank/database.h"
#include "fake_platform.h"
#include "fremde_datei.h"
#include "plattform/assets.h"
#include "plattform/documents_folder.h"
#include "shell/start_pruefung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Every test gets its own platform double, the schema script and a lock object that is built but
// not yet locked. sperre takes its path from plattform, and members are initialised in the order
// they are declared, so plattform has to stay above it.
class StartPruefungTest : public ::testing::Test {
protected:
    // Runs a start with the fixture's own lock object. The fifth argument is left out, so the
    // callee's default for the page check applies; tests that care about it call
    // StartPruefung::pruefe themselves. The lock lives in sperre, not in the result, so it can
    // outlast the returned Ausgang.
    StartPruefung::Ausgang pruefe()
    {
        return StartPruefung::pruefe(plattform.databasePath(), schema, sperre, 20);
    }
    FakePlatform plattform;
    QString schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
    QLockFile sperre{StartPruefung::sperrDatei(plattform.databasePath())};
};

TEST_F(StartPruefungTest, ANewFileIsSetUpAndTheInstanceLockIsHeld)
{
    StartPruefung::Ausgang a = pruefe();
    ASSERT_EQ(a.ergebnis, StartPruefung::Ergebnis::Bereit) << a.text.toStdString();
    ASSERT_TRUE(a.verbindung);
    // Counted over a second, read-only connection while a.verbindung is still open, so the tables
    // must already be committed. The type filter leaves the indexes out: 7 here, against 13 where
    // a later test counts every entry.
    EXPECT_EQ(Database::openReadOnly(plattform.databasePath())
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'table'"))
                  .value(0)[QStringLiteral("n")]
                  .toInt(),
              7);
    EXPECT_TRUE(sperre.isLocked());

    // A second start on the same database: the lock beside it says so.
    QLockFile zweite(StartPruefung::sperrDatei(plattform.databasePath()));
    // A separate QLockFile on the same path plays the second instance inside one process. The lock
    // file names this very process here as well as in the next test, so the process id alone
    // cannot decide: a lock still held means running, one merely left behind does not.
    const StartPruefung::Ausgang b = StartPruefung::pruefe(plattform.databasePath(), schema, zweite, 20);
    EXPECT_EQ(b.ergebnis, StartPruefung::Ergebnis::LaeuftSchon);
    EXPECT_TRUE(b.text.startsWith(QStringLiteral("Tavik-Dienste läuft bereits"))) << b.text.toStdString();
    EXPECT_FALSE(b.verbindung);

    // Once the first has ended, the next start goes ahead.
    sperre.unlock();
    // a.verbindung is still open at this point, so it is the released lock that lets the second
    // start through, not the end of the first connection.
    EXPECT_EQ(StartPruefung::pruefe(plattform.databasePath(), schema, zweite, 20).ergebnis,
              StartPruefung::Ergebnis::Bereit);
}

// A killed instance's lock whose process id the system has since given to
// this process (Windows hands ids out again soon, Wine at once) is stale.
TEST_F(StartPruefungTest, ALeftLockNamingThisProcessIsStale)
{
    const QString name = StartPruefung::sperrDatei(plattform.databasePath());
    QByteArray hinterlassen;
    {
        QLockFile frueher(name);
        ASSERT_TRUE(frueher.tryLock(0));
        // Read while the lock is held, because QLockFile deletes its file when it is destroyed at
        // the end of this block.
        hinterlassen = lies(name);
    }
    // Puts the same bytes back with nobody holding them, which is what a killed instance leaves.
    // The file is closed before the check so that the buffered bytes are really in it.
    QFile datei(name);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(hinterlassen);
    datei.close();
    const StartPruefung::Ausgang a = pruefe();
    EXPECT_EQ(a.ergebnis, StartPruefung::Ergebnis::Bereit) << a.text.toStdString();
    EXPECT_TRUE(sperre.isLocked());
}

// A folder, a pipe or a link where the lock file belongs is no second
// instance, and a pipe there is never opened.
TEST_F(StartPruefungTest, AnythingButAFileInPlaceOfTheLockHasItsOwnSentence)
{
    const QString sperrDatei = StartPruefung::sperrDatei(plattform.databasePath());
    for (const auto& [art, wort] :
         {std::pair{FremdeArt::Ordner, "ein Ordner"}, std::pair{FremdeArt::Pipe, "eine Pipe"},
          std::pair{FremdeArt::VerknuepfungAufPipe, "eine Verknüpfung"}}) {
        SCOPED_TRACE(fremdeArtName(art));
        // Held in an optional so that it can be destroyed in the middle of the round, before the
        // clean-up below frees the name for the next kind.
        std::optional<FremdeDatei> fremd(std::in_place, sperrDatei, art);
        ASSERT_TRUE(fremd->angelegt());
        const StartPruefung::Ausgang a = pruefe();
        EXPECT_EQ(a.ergebnis, StartPruefung::Ergebnis::Fehlgeschlagen);
        EXPECT_TRUE(a.text.startsWith(
            QStringLiteral("An der Stelle der Sperrdatei „%1“ liegt keine Datei, sondern %2")
                .arg(QDir::toNativeSeparators(sperrDatei), QString::fromUtf8(wort))))
            << a.text.toStdString();
        EXPECT_FALSE(a.text.contains(QStringLiteral("läuft bereits")));
        // No schema was created in this test, so a database file here would mean that the start
        // went on past the lock it could not take.
        EXPECT_FALSE(QFileInfo::exists(plattform.databasePath()));
        EXPECT_FALSE(fremd->geoeffnet());
        fremd.reset();
        // QFile::remove does not take a folder, and rmdir takes nothing but an empty one.
        // Whichever call does not fit the kind just fails, and its result is ignored on purpose,
        // so one sequence serves all three.
        QFile::remove(sperrDatei);
        QFile::remove(sperrDatei + QStringLiteral(".ziel"));
        QDir().rmdir(sperrDatei);
    }
}

// A pipe, folder or link to a pipe where SQLite keeps the database or its
// journal: the start page says which, offers the backups, and nothing is
// opened or written.
class StartNebenFremdemTest : public StartPruefungTest,
                              public ::testing::WithParamInterface<std::tuple<const char*, FremdeArt>> {};

// Runs for each pair of name ending and kind, 4 x 3 = 12 cases, and in each for both ways of
// checking the pages. Opening a pipe that has no writer blocks, so a start that opened one would
// hang here instead of failing an expectation.
TEST_P(StartNebenFremdemTest, TheStartPageNamesItAndNothingWaits)
{
    const QString endung = QString::fromLatin1(std::get<0>(GetParam()));
    // With the empty ending the foreign object takes the place of the database itself, so no file
    // may be there beforehand. With the other endings a sound database lies beside it.
    if (!endung.isEmpty())
        plattform.createSchema();
    // Read before the object is planted; for the empty ending nothing exists yet and the value is
    // not used.
    const QByteArray vorher = lies(plattform.databasePath());
    FremdeDatei fremd(plattform.databasePath() + endung, std::get<1>(GetParam()));
    ASSERT_TRUE(fremd.angelegt());
    for (const auto seiten :
         {StartPruefung::SeitenPruefung::Sofort, StartPruefung::SeitenPruefung::Nebenher}) {
        const StartPruefung::Ausgang a =
            StartPruefung::pruefe(plattform.databasePath(), schema, sperre, 20, seiten);
        EXPECT_EQ(a.ergebnis, StartPruefung::Ergebnis::KeineDatei) << a.text.toStdString();
        EXPECT_TRUE(a.text.contains(QStringLiteral("„tavikdienste.db%1“").arg(endung)))
            << a.text.toStdString();
        EXPECT_FALSE(a.verbindung);
    }
    // Skipped for the empty ending: lies would open the planted object itself, and with a pipe the
    // test would be what waits.
    if (!endung.isEmpty()) {
        EXPECT_EQ(lies(plattform.databasePath()), vorher);
    }
    EXPECT_FALSE(fremd.geoeffnet());
}

// Builds the readable part of the test name. googletest accepts only letters, digits and
// underscores there, so the hyphen is skipped: "-wal" becomes "wal_" plus the kind, and the empty
// ending becomes "datei_" plus the kind.
std::string startFallName(const ::testing::TestParamInfo<StartNebenFremdemTest::ParamType>& info)
{
    const char* endung = std::get<0>(info.param);
    return std::string(*endung ? endung + 1 : "datei") + "_" + fremdeArtName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Alle, StartNebenFremdemTest,
                         ::testing::Combine(::testing::Values("", "-journal", "-wal", "-shm"),
                                            ::testing::Values(FremdeArt::Pipe, FremdeArt::Ordner,
                                                              FremdeArt::VerknuepfungAufPipe)),
                         startFallName);

// Triggers and views came with the file from elsewhere: nothing is written.
TEST_F(StartPruefungTest, AFileWithTriggersOrViewsIsNotOpened)
{
    plattform.createSchema();
    // The connection is a temporary and is closed at the end of this statement, so the bytes read
    // next already contain the view.
    Database::open(plattform.databasePath())
        .executeScript(QStringLiteral("CREATE VIEW alle AS SELECT * FROM Dienste;"));
    const QByteArray vorher = lies(plattform.databasePath());
    const StartPruefung::Ausgang a = pruefe();
    EXPECT_EQ(a.ergebnis, StartPruefung::Ergebnis::Fremd);
    EXPECT_TRUE(a.detail.contains(QStringLiteral("alle"))) << a.detail.toStdString();
    EXPECT_FALSE(a.verbindung);
    EXPECT_EQ(lies(plattform.databasePath()), vorher);
}

TEST_F(StartPruefungTest, AnotherProgramsLockGivesItsOwnSentenceAtOnce)
{
    plattform.createSchema();
    // halter must outlive the first check: its open exclusive transaction is the other program's
    // lock. The schema is created before it, since nothing else could write afterwards.
    Database halter = Database::open(plattform.databasePath());
    halter.executeScript(QStringLiteral("BEGIN EXCLUSIVE;"));
    const StartPruefung::Ausgang a = pruefe();
    EXPECT_EQ(a.ergebnis, StartPruefung::Ergebnis::Belegt);
    EXPECT_EQ(a.text, QStringLiteral("Die Datenbank wird gerade von einem anderen Programm benutzt."));
    halter.executeScript(QStringLiteral("ROLLBACK;"));
    // The same fixture and lock object are used again, so a Belegt result must not leave anything
    // behind that spoils a retry.
    EXPECT_EQ(pruefe().ergebnis, StartPruefung::Ergebnis::Bereit);
}

// A page in the middle overwritten, and a file that is no database at all:
// reported as damaged, and the file is left exactly as it was.
TEST_F(StartPruefungTest, ADamagedFileIsReportedAndNotWrittenInto)
{
    plattform.createSchema();
    {
        // 400 rows with 200 characters each are at least 80000 bytes, well beyond the 8 * 4096 =
        // 32768 asked for below. The block closes the connection before the file is read as bytes.
        Database db = Database::open(plattform.databasePath());
        Transaction tx(db);
        for (int i = 0; i < 400; ++i)
            db.execute(QStringLiteral("INSERT INTO Benutzer (name, sonstiges) VALUES (?, ?)"),
                       {QStringLiteral("Name %1").arg(i), QString(200, QLatin1Char('x'))});
        tx.commit();
    }
    const QByteArray heil = lies(plattform.databasePath());
    ASSERT_GT(heil.size(), 8 * 4096);
    QByteArray seiteKaputt = heil;
    // Overwrites bytes 24576 to 28671, the seventh block of 4096. The beginning with SQLite's
    // header stays intact, so this file still looks like a database, unlike the second case, which
    // has no header at all.
    for (int i = 0; i < 4096; ++i)
        seiteKaputt[6 * 4096 + i] = char(0x5a ^ i);
    const QList<std::pair<const char*, QByteArray>> faelle = {
        {"a damaged page", seiteKaputt},
        {"no database", QByteArray(3 * 4096, 'x')},
    };
    for (const auto seiten :
         {StartPruefung::SeitenPruefung::Sofort, StartPruefung::SeitenPruefung::Nebenher}) {
        for (const auto& [fall, inhalt] : faelle) {
            const std::string name =
                std::string(fall) +
                (seiten == StartPruefung::SeitenPruefung::Sofort ? " at once" : " beside");
            // Written anew in every round, so each mode starts from exactly the bytes it is
            // compared with at the end.
            QFile datei(plattform.databasePath());
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write(inhalt);
            datei.close();
            StartPruefung::Ausgang a =
                StartPruefung::pruefe(plattform.databasePath(), schema, sperre, 20, seiten);
            if (a.seitenPruefungOffen) {
                // Left to the reading beside the first frame, which finds the page.
                EXPECT_EQ(a.ergebnis, StartPruefung::Ergebnis::Bereit) << name;
                DateiPruefung lesend = DateiPruefung::oeffneLesend(plattform.databasePath());
                // Replaces the first result together with its connection. The expectations below
                // therefore judge the page reading in this branch and the start itself in the
                // other, and both must end in the same report.
                a = StartPruefung::pruefeSeiten(lesend, plattform.databasePath());
            }
            EXPECT_EQ(a.ergebnis, StartPruefung::Ergebnis::Beschaedigt)
                << name << ": " << a.detail.toStdString();
            EXPECT_TRUE(a.text.contains(QStringLiteral("ist beschädigt"))) << name;
            EXPECT_TRUE(a.text.contains(QDir::toNativeSeparators(plattform.databasePath()))) << name;
            EXPECT_FALSE(a.verbindung) << name;
            EXPECT_EQ(lies(plattform.databasePath()), inhalt) << name;
            EXPECT_FALSE(QFile::exists(plattform.databasePath() + QStringLiteral("-journal"))) << name;
        }
    }
}

// Only a file the schema script would not write into is left for the reading
// beside the first frame; one that lacks a table is checked first, then set up.
TEST_F(StartPruefungTest, OnlyAWholeSchemaIsCheckedBesideTheFirstFrame)
{
    const auto nebenher = [this] {
        return StartPruefung::pruefe(plattform.databasePath(), schema, sperre, 20,
                                     StartPruefung::SeitenPruefung::Nebenher);
    };
    {
        // One table of the seven, so the script still has to write. The page check then has to be
        // finished before the start returns, and seitenPruefungOffen is false.
        Database db = Database::open(plattform.databasePath());
        db.executeScript(
            QStringLiteral("CREATE TABLE Benutzer (benutzer_id INTEGER PRIMARY KEY, name TEXT);"));
    }
    StartPruefung::Ausgang a = nebenher();
    ASSERT_EQ(a.ergebnis, StartPruefung::Ergebnis::Bereit);
    EXPECT_FALSE(a.seitenPruefungOffen);
    // The seven tables and the six indexes of the schema script.
    EXPECT_EQ(Database::openReadOnly(plattform.databasePath())
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master"))
                  .value(0)[QStringLiteral("n")]
                  .toInt(),
              13);
    a.verbindung.reset();

    // The file is now complete and the script has nothing to add. The unchanged bytes below prove
    // it, and only on that ground may the page check be left open.
    const QByteArray vorher = lies(plattform.databasePath());
    a = nebenher();
    ASSERT_EQ(a.ergebnis, StartPruefung::Ergebnis::Bereit);
    EXPECT_TRUE(a.seitenPruefungOffen);
    EXPECT_EQ(lies(plattform.databasePath()), vorher);
    // The reading gets a connection of its own while a.verbindung is still open, as it would
    // beside a running program.
    DateiPruefung lesend = DateiPruefung::oeffneLesend(plattform.databasePath());
    EXPECT_EQ(StartPruefung::pruefeSeiten(lesend, plattform.databasePath()).ergebnis,
              StartPruefung::Ergebnis::Bereit);
}

// A save that meets another program's lock names the lock, not a faulty statement.
TEST(SpeichernBeiSperre, SaysTheDatabaseIsHeld)
{
    FakePlatform plattform;
    plattform.createSchema();
    Database halter = Database::open(plattform.databasePath());
    halter.executeScript(QStringLiteral("BEGIN EXCLUSIVE;"));
    // The default timeout is static and so shared with the other tests in this process; it is
    // remembered here and put back after the try block. It is lowered before the save so that the
    // save gives up soon.
    const int vorher = Database::defaultBusyTimeout();
    Database::setDefaultBusyTimeout(20);
    try {
        DiensteDaten(plattform.databasePath()).fuegeHinzu(1, [] {
            Dienst d;
            d.gemeindeNr = 1;
            d.entgeltNr = 1;
            d.datumBis = 3600000;
            return d;
        }());
        ADD_FAILURE() << "saved under a lock";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.art(), Fehler::Art::Belegt);
        EXPECT_EQ(f.meldung(), Fehler::satz(Fehler::Art::Belegt));
        EXPECT_FALSE(f.detail().contains(QStringLiteral("ungültig"))) << f.detail().toStdString();
    }
    Database::setDefaultBusyTimeout(vorher);
}

TEST(DokumenteOrdner, NeverCreatesAFolderAtTheRoot)
{
    const QSet<QString> ordner = {QStringLiteral("/home/anna"), QStringLiteral("/home/anna/Dokumente"),
                                  QStringLiteral("/home/ben")};
    // Stands in for the file system, so the made-up paths never touch a real folder. The root
    // counts as existing, as it does everywhere; a missing home directly below it must be refused
    // all the same.
    const auto gibtEs = [&](const QString& p) { return ordner.contains(p) || p == QStringLiteral("/"); };
    const struct {
        const char* name;
        QString home;
        QString dokumente;
        QString ordner; // empty: refused
        bool anlegen;
    } faelle[] = {
        {"the desktop's folder", "/home/anna", "/home/anna/Dokumente", "/home/anna/Dokumente", false},
        {"a missing one inside home is created", "/home/ben", "/home/ben/Documents", "/home/ben/Documents",
         true},
        {"no documents location: home", "/home/ben", "", "/home/ben", false},
        {"HOME unset", "", "/Documents", "", false},
        {"HOME is the root", "/", "/Documents", "", false},
        {"HOME relative", "anna", "anna/Documents", "", false},
        {"home missing: nothing created at the root", "/nirgends", "/nirgends/Documents", "", false},
        {"a documents folder named at the root", "/home/anna", "/Dokumente", "", false},
    };
    for (const auto& fall : faelle) {
        const auto e = DesktopDocumentsFolder::entscheide({fall.home, fall.dokumente, gibtEs});
        EXPECT_EQ(e.ordner, fall.ordner) << fall.name;
        EXPECT_EQ(e.anlegen, fall.anlegen) << fall.name;
        // A folder and an error text exclude each other: exactly one of them is filled in every
        // case.
        EXPECT_EQ(e.fehler.isEmpty(), !fall.ordner.isEmpty()) << fall.name;
    }
    const auto ohneHome = DesktopDocumentsFolder::entscheide({{}, QStringLiteral("/Documents"), gibtEs});
    EXPECT_TRUE(ohneHome.fehler.contains(QStringLiteral("HOME"))) << ohneHome.fehler.toStdString();
}

} // namespace

namespace {

// A file as the program made it before the schema script gained its later tables.
void aelteresFormat(const QString& pfad, const QString& schema)
{
    // Applies only the basic part of the script and adds one row, by which the test later sees
    // that the upgrade kept the data. The connection closes on return, so the file can then be
    // changed as bytes.
    Database db = Database::open(pfad);
    db.executeScript(SchemaSkript::grundteil(schema));
    db.execute(QStringLiteral("INSERT INTO Gemeinde (name) VALUES ('St. Marien')"));
}

// Sorted by name, so the result can be compared directly with a list written in that order.
QStringList tabellen(const QString& pfad)
{
    QStringList namen;
    for (const ResultRow& zeile : Database::openReadOnly(pfad).query(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
        namen << zeile[QStringLiteral("name")].toText();
    return namen;
}

// The file format's write version above 2 makes SQLite open the file for
// reading only; unlike file permissions this also holds for root.
void nurLesbar(const QString& pfad)
{
    QFile datei(pfad);
    // ReadWrite keeps the rest of the file; WriteOnly alone would truncate it. Only byte 18, the
    // write version, changes; the read version in byte 19 stays, so SQLite can still read the
    // file.
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    ASSERT_TRUE(datei.seek(18));
    ASSERT_EQ(datei.write(QByteArray(1, char(3))), 1);
}

} // namespace

// An older file gains what the script added since, and keeps its rows; a
// read-only copy of one still opens, as it is.
TEST_F(StartPruefungTest, AnOlderFileGainsTheLaterTablesOrOpensAsItIsWhenReadOnly)
{
    const QStringList alle = {"AbgerechneterDienst", "Abrechnung", "Benutzer",           "Dienste",
                              "EntgeltTabelle",      "Gemeinde",   "GemeindeFahrtkosten"};
    aelteresFormat(plattform.databasePath(), schema);
    StartPruefung::Ausgang a = pruefe();
    ASSERT_EQ(a.ergebnis, StartPruefung::Ergebnis::Bereit) << a.text.toStdString();
    a.verbindung.reset();
    EXPECT_EQ(tabellen(plattform.databasePath()), alle);
    EXPECT_EQ(Database::openReadOnly(plattform.databasePath())
                  .query(QStringLiteral("SELECT name FROM Gemeinde"))
                  .value(0)[QStringLiteral("name")]
                  .toText(),
              QStringLiteral("St. Marien"));
    sperre.unlock();

    QFile::remove(plattform.databasePath());
    aelteresFormat(plattform.databasePath(), schema);
    // Has to come after aelteresFormat, which still writes through SQLite.
    nurLesbar(plattform.databasePath());
    const QByteArray vorher = lies(plattform.databasePath());
    for (const auto seiten :
         {StartPruefung::SeitenPruefung::Sofort, StartPruefung::SeitenPruefung::Nebenher}) {
        // Bereit is expected although the later tables are missing and cannot be added; the byte
        // comparison after the loop shows that nothing was changed.
        a = StartPruefung::pruefe(plattform.databasePath(), schema, sperre, 20, seiten);
        EXPECT_EQ(a.ergebnis, StartPruefung::Ergebnis::Bereit) << a.text.toStdString();
        a.verbindung.reset();
        sperre.unlock();
    }
    EXPECT_EQ(lies(plattform.databasePath()), vorher);
}
