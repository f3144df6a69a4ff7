// The backups of the database on real files: when one is made, which are
// kept, how they are listed, and restoring one, also over a damaged file.

#include "datei_lesen.h"
#include "daten/datensicherung.h"
#include "daten_umgebung.h"
#include "fremde_datei.h"
#include "plattform/datei_reste.h"

#include <QFileInfo>
#include <QSet>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

class DatensicherungTest : public DatenTest {
protected:
    void SetUp() override
    {
        DatenTest::SetUp();
        sicherungsOrdner = Datensicherung::ordnerFuer(pfad);
        b = benutzer(QStringLiteral("Anna"));
        g = gemeinde(QStringLiteral("St. Marien"));
        e = entgelt(QStringLiteral("A"), QStringLiteral("Gottesdienst"));
    }
    Datensicherung sicherung() const { return Datensicherung(pfad, sicherungsOrdner, schema); }
    QString imOrdner(const QString& name) const { return QDir(sicherungsOrdner).filePath(name); }
    QStringList dateien() const
    {
        return QDir(sicherungsOrdner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    void dienste(int anzahl)
    {
        for (int i = 0; i < anzahl; ++i)
            dienst(b, g, e, i * 3600000);
    }
    qint64 dienstAnzahl(const QString& datei)
    {
        return Database::openReadOnly(datei).query("SELECT COUNT(*) AS n FROM Dienste").first()["n"].toInt();
    }
    // A backup file of the given date holding anzahl services more than now.
    void sicherungMit(const QDate& datum, int anzahl)
    {
        dienste(anzahl);
        ASSERT_FALSE(sicherung().sichereWennGeaendert(datum).isEmpty());
    }

    QString sicherungsOrdner;
    const QString schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
    qint64 b = 0;
    qint64 g = 0;
    qint64 e = 0;
    const QDate heute{2026, 12, 15};
};

TEST_F(DatensicherungTest, ABackupIsMadeOnlyWhenTheContentChanged)
{
    dienste(2);
    EXPECT_EQ(sicherungsOrdner, QDir(ordner.path()).filePath(QStringLiteral("Tavik-Dienste Sicherungen")));
    EXPECT_EQ(sicherung().sichereWennGeaendert(heute), imOrdner("tavikdienste-2026-12-15.db"));
    EXPECT_EQ(dienstAnzahl(imOrdner("tavikdienste-2026-12-15.db")), 2);

    // Unchanged, the same day and the next: no new file, and no temporary file left behind.
    EXPECT_EQ(sicherung().sichereWennGeaendert(heute), QString());
    EXPECT_EQ(sicherung().sichereWennGeaendert(heute.addDays(1)), QString());
    EXPECT_EQ(dateien(), QStringList{"tavikdienste-2026-12-15.db"});

    // Opening the file and reading changes nothing either.
    abfrage("SELECT * FROM Dienste");
    EXPECT_EQ(sicherung().sichereWennGeaendert(heute.addDays(1)), QString());

    dienste(1);
    EXPECT_EQ(sicherung().sichereWennGeaendert(heute.addDays(2)), imOrdner("tavikdienste-2026-12-17.db"));
    // A further change the same day gets the day's next name; none is replaced.
    dienste(1);
    EXPECT_EQ(sicherung().sichereWennGeaendert(heute.addDays(2)), imOrdner("tavikdienste-2026-12-17-2.db"));
    EXPECT_EQ(dateien(), (QStringList{"tavikdienste-2026-12-15.db", "tavikdienste-2026-12-17-2.db",
                                      "tavikdienste-2026-12-17.db"}));
    EXPECT_EQ(dienstAnzahl(imOrdner("tavikdienste-2026-12-17-2.db")), 4);
    EXPECT_EQ(dienstAnzahl(imOrdner("tavikdienste-2026-12-17.db")), 3);
    EXPECT_EQ(dienstAnzahl(imOrdner("tavikdienste-2026-12-15.db")), 2);
}

// A dead clock battery sets the date back onto an older backup's day: that
// backup holds far more than the data now, and stays as it is.
TEST_F(DatensicherungTest, AClockSetBackNeverReplacesTheBackupOfThatDay)
{
    sicherungMit({2026, 12, 1}, 200);
    const QString vomErsten = imOrdner("tavikdienste-2026-12-01.db");
    const QByteArray grosse = lies(vomErsten);
    sicherungMit({2026, 12, 20}, 5);
    db().execute("DELETE FROM Dienste WHERE dienste_id > 10");
    // Something under the day's second name that is no backup of ours: passed over too.
    ASSERT_TRUE(QDir().mkpath(imOrdner("tavikdienste-2026-12-01-2.db")));

    EXPECT_EQ(sicherung().sichereWennGeaendert({2026, 12, 1}), imOrdner("tavikdienste-2026-12-01-3.db"));
    EXPECT_EQ(lies(vomErsten), grosse);
    EXPECT_EQ(dienstAnzahl(vomErsten), 200);
    EXPECT_EQ(dienstAnzahl(imOrdner("tavikdienste-2026-12-01-3.db")), 10);
    // Unchanged, the clock still set back: nothing is added.
    EXPECT_EQ(sicherung().sichereWennGeaendert({2026, 12, 1}), QString());
    // The list names the day's backups, the last made first.
    QStringList namen;
    for (const SicherungsEintrag& e : sicherung().liste())
        namen << e.name;
    EXPECT_EQ(namen, (QStringList{"tavikdienste-2026-12-20.db", "tavikdienste-2026-12-01-3.db",
                                  "tavikdienste-2026-12-01.db"}));
}

TEST_F(DatensicherungTest, WithoutADatabaseFileNothingIsBackedUp)
{
    QFile::remove(pfad);
    try {
        sicherung().sichereWennGeaendert(heute);
        ADD_FAILURE() << "backed up a missing file";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.art(), Fehler::Art::Fehlt);
    }
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(dateien().isEmpty()) << dateien().join(' ').toStdString();
}

TEST(DatensicherungBehalten, KeepsTenDaysAndTheFirstOfTwelveMonths)
{
    const auto name = [](const char* datum) { return QStringLiteral("tavikdienste-%1.db").arg(datum); };
    const auto vor = [](const char* datum) {
        return QStringLiteral("tavikdienste-%1-vor-Wiederherstellung.db").arg(datum);
    };
    const struct {
        const char* fall;
        QDate heute;
        QStringList bleiben;
        QStringList weg;
    } faelle[] = {
        {"ten days back from today, today included",
         {2026, 12, 15},
         {name("2026-12-01"), name("2026-12-06"), name("2026-12-10"), name("2026-12-15")},
         {name("2026-12-05")}},
        {"the first of each month, the current one too",
         {2026, 12, 15},
         {name("2026-12-02"), name("2026-11-03"), name("2026-01-31"), name("2026-12-15")},
         {name("2026-12-04"), name("2026-11-30"), name("2025-12-01")}},
        {"across the turn of the year",
         {2027, 1, 4},
         {name("2026-12-26"), name("2026-12-20"), name("2026-02-10"), name("2027-01-04")},
         {name("2026-12-25"), name("2026-01-15")}},
        {"ten days across a month end",
         {2026, 3, 3},
         {name("2026-02-22"), name("2026-02-10"), name("2026-03-03")},
         {name("2026-02-21")}},
        {"copies before a restore: ten days, never a month's first",
         {2026, 12, 15},
         {vor("2026-12-06"), name("2026-11-02"), name("2026-12-15")},
         {vor("2026-12-05"), vor("2026-11-01")}},
        {"a day's further backups: all of them for ten days, the day's first for its month",
         {2026, 12, 15},
         {name("2026-12-06-2"), name("2026-12-06-3"), name("2026-11-03"), name("2026-12-15-2")},
         {name("2026-11-03-2"), name("2026-11-30-10")}},
        {"what is not a backup of ours, or dated later, stays",
         {2026, 12, 15},
         {QStringLiteral("notizen.txt"), QStringLiteral("tavikdienste-2026-13-40.db"),
          QStringLiteral("tavikdienste.db"), QStringLiteral("tavikdienste-2026-12-01-1.db"),
          QStringLiteral("tavikdienste-2026-12-01-02.db"), name("2027-06-01"), name("2026-12-15")},
         {name("2025-10-20")}},
    };
    for (const auto& fall : faelle) {
        // Ten backups of the last ten days, which the ten-newest rule keeps
        // anyway: the older ones are judged by the days and months alone.
        QStringList zehn;
        for (int tag = 0; tag < 10; ++tag)
            zehn << QStringLiteral("tavikdienste-%1.db").arg(fall.heute.addDays(-tag).toString("yyyy-MM-dd"));
        const QStringList alle = fall.bleiben + fall.weg + zehn;
        const QStringList behalten = Datensicherung::behalten(alle, fall.heute);
        const QSet<QString> ergebnis(behalten.begin(), behalten.end());
        const QStringList bleiben = fall.bleiben + zehn;
        EXPECT_EQ(ergebnis, QSet<QString>(bleiben.begin(), bleiben.end())) << fall.fall;
    }
}

TEST_F(DatensicherungTest, TidyingDeletesOnlyWhatTheRuleLetsGo)
{
    sicherungMit({2026, 10, 3}, 1);
    sicherungMit({2026, 10, 20}, 1);
    sicherungMit({2026, 12, 1}, 1);
    QStringList zehn;
    for (int tag = 9; tag >= 0; --tag) {
        sicherungMit(heute.addDays(-tag), 1);
        zehn << QStringLiteral("tavikdienste-%1.db").arg(heute.addDays(-tag).toString("yyyy-MM-dd"));
    }
    schreibe(imOrdner("notizen.txt"), "bleibt");
    EXPECT_EQ(sicherung().aufraeumen(heute), QStringList{"tavikdienste-2026-10-20.db"});
    EXPECT_EQ(dateien(),
              QStringList({"notizen.txt", "tavikdienste-2026-10-03.db", "tavikdienste-2026-12-01.db"}) +
                  zehn);
    // Nothing to do a second time, and none for a folder that does not exist.
    EXPECT_TRUE(sicherung().aufraeumen(heute).isEmpty());
    EXPECT_TRUE(Datensicherung(pfad, imOrdner("fehlt"), schema).aufraeumen(heute).isEmpty());
}

TEST_F(DatensicherungTest, TheListShowsDateSizeAndServicesNewestFirst)
{
    EXPECT_TRUE(sicherung().liste().isEmpty());
    sicherungMit({2026, 12, 1}, 2);
    sicherungMit({2026, 12, 14}, 3);
    // A file under a backup's name that is no database, and one of another program.
    schreibe(imOrdner("tavikdienste-2026-12-10.db"), QByteArray(4096, 'x'));
    Database::open(imOrdner("tavikdienste-2026-12-11.db")).executeScript("CREATE TABLE Fremd (x);");
    schreibe(imOrdner("anderes.db"), "x");

    const QList<SicherungsEintrag> liste = sicherung().liste();
    ASSERT_EQ(liste.size(), 4);
    EXPECT_EQ(liste[0].datum, QDate(2026, 12, 14));
    EXPECT_EQ(liste[0].dienste, 5);
    EXPECT_EQ(liste[0].groesse, QFileInfo(imOrdner("tavikdienste-2026-12-14.db")).size());
    EXPECT_EQ(liste[0].pfad, imOrdner("tavikdienste-2026-12-14.db"));
    EXPECT_FALSE(liste[0].vorWiederherstellung);
    EXPECT_EQ(liste[1].datum, QDate(2026, 12, 11));
    EXPECT_FALSE(liste[1].dienste);
    EXPECT_EQ(liste[2].datum, QDate(2026, 12, 10));
    EXPECT_FALSE(liste[2].dienste);
    EXPECT_FALSE(liste[2].lesefehler.isEmpty());
    EXPECT_EQ(liste[2].groesse, 4096);
    EXPECT_EQ(liste[3].datum, QDate(2026, 12, 1));
    EXPECT_EQ(liste[3].dienste, 2);
    // Listing writes nothing into the files.
    EXPECT_EQ(lies(imOrdner("tavikdienste-2026-12-10.db")), QByteArray(4096, 'x'));
}

TEST_F(DatensicherungTest, ARestoreReplacesTheDataAndKeepsTheFormerState)
{
    sicherungMit({2026, 12, 1}, 2);
    dienste(3);
    const QString alt = imOrdner("tavikdienste-2026-12-01.db");
    const QByteArray altBytes = lies(alt);

    // An idle connection of the running program stays open meanwhile.
    Database offen = db();
    const QString vorher = sicherung().stelleWiederHer(alt, heute);
    EXPECT_EQ(vorher, imOrdner("tavikdienste-2026-12-15-vor-Wiederherstellung.db"));
    EXPECT_EQ(dienstAnzahl(pfad), 2);
    EXPECT_EQ(dienstAnzahl(vorher), 5);
    EXPECT_EQ(lies(alt), altBytes) << "the backup itself was written into";
    EXPECT_EQ(abfrage("PRAGMA integrity_check").first()["integrity_check"].toText(), "ok");
    // The restored file takes new rows as any other.
    dienste(1);
    EXPECT_EQ(dienstAnzahl(pfad), 3);

    // A second restore the same day keeps the first copy too.
    EXPECT_EQ(sicherung().stelleWiederHer(vorher, heute),
              imOrdner("tavikdienste-2026-12-15-vor-Wiederherstellung-2.db"));
    EXPECT_EQ(dienstAnzahl(pfad), 5);
    EXPECT_EQ(dienstAnzahl(vorher), 5);
    const QList<SicherungsEintrag> liste = sicherung().liste();
    ASSERT_EQ(liste.size(), 3);
    EXPECT_TRUE(liste[0].vorWiederherstellung);
    EXPECT_EQ(liste[0].dienste, 3);
    EXPECT_TRUE(liste[1].vorWiederherstellung);
    EXPECT_FALSE(liste[2].vorWiederherstellung);
    EXPECT_FALSE(dateien().join(' ').contains(".tmp")) << dateien().join(' ').toStdString();
    EXPECT_TRUE(QDir(ordner.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
}

// A damaged page, no database at all, an empty file and a sound database of
// another program: refused with a German sentence, the live file untouched
// and no copy of it made.
TEST_F(DatensicherungTest, ADamagedBackupIsRefusedAndNothingChanges)
{
    {
        Database d = db();
        Transaction tx(d);
        for (int i = 0; i < 400; ++i)
            d.execute("INSERT INTO Benutzer (name, sonstiges) VALUES (?, ?)",
                      {QStringLiteral("Name %1").arg(i), QString(200, QLatin1Char('x'))});
        tx.commit();
    }
    sicherungMit({2026, 12, 1}, 1);
    QByteArray seiteKaputt = lies(imOrdner("tavikdienste-2026-12-01.db"));
    ASSERT_GT(seiteKaputt.size(), 8 * 4096);
    for (int i = 0; i < 4096; ++i)
        seiteKaputt[6 * 4096 + i] = char(0x5a ^ i);
    const QString fremd = imOrdner("tavikdienste-2026-12-05.db");
    Database::open(fremd).executeScript("CREATE TABLE Fremd (x); INSERT INTO Fremd VALUES (1);");

    const QByteArray live = lies(pfad);
    const struct {
        const char* fall;
        QString datei;
        QByteArray inhalt; // empty: leave the file as it is
    } faelle[] = {
        {"a damaged page", imOrdner("tavikdienste-2026-12-02.db"), seiteKaputt},
        {"no database", imOrdner("tavikdienste-2026-12-03.db"), QByteArray(8192, 'x')},
        {"an empty file", imOrdner("tavikdienste-2026-12-04.db"), QByteArray()},
        {"another program's database", fremd, QByteArray()},
    };
    for (const auto& fall : faelle) {
        if (fall.datei != fremd)
            schreibe(fall.datei, fall.inhalt);
        try {
            sicherung().stelleWiederHer(fall.datei, heute);
            ADD_FAILURE() << fall.fall << ": restored";
        } catch (const Fehler& f) {
            EXPECT_EQ(f.art(), Fehler::Art::Beschaedigt) << fall.fall << ": " << f.detail().toStdString();
            EXPECT_TRUE(f.meldung().contains(QFileInfo(fall.datei).fileName())) << fall.fall;
            EXPECT_TRUE(
                f.meldung().contains(QStringLiteral("beschädigt")) ||
                f.meldung().contains(QStringLiteral("keine vollständige Datenbank von Tavik-Dienste")))
                << fall.fall << ": " << f.meldung().toStdString();
        }
        EXPECT_EQ(lies(pfad), live) << fall.fall;
    }
    EXPECT_FALSE(dateien().join(' ').contains("vor-Wiederherstellung")) << dateien().join(' ').toStdString();
}

// The start page offers this when the database is damaged: the damaged bytes
// and the journal beside them are kept as they were, and the journal does not
// meet the restored file.
TEST_F(DatensicherungTest, ADamagedDatabaseIsReplacedAndItsBytesAreKept)
{
    sicherungMit({2026, 12, 14}, 4);
    const QByteArray kaputt(8192, 'x');
    schreibe(pfad, kaputt);
    schreibe(pfad + "-journal", "alter Journal-Inhalt");

    const QString vorher = sicherung().stelleWiederHer(imOrdner("tavikdienste-2026-12-14.db"), heute);
    EXPECT_EQ(lies(vorher), kaputt);
    EXPECT_EQ(lies(vorher + "-journal"), QByteArray("alter Journal-Inhalt"));
    EXPECT_FALSE(QFileInfo::exists(pfad + "-journal"));
    EXPECT_EQ(dienstAnzahl(pfad), 4);

    // The copy of the damaged file is listed, unreadable, and the tidying
    // takes its journal along once it goes.
    const QList<SicherungsEintrag> liste = sicherung().liste();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_TRUE(liste[0].vorWiederherstellung);
    EXPECT_FALSE(liste[0].dienste);
    // Ten newer backups later, it goes.
    QStringList zehn;
    for (int tag = 20; tag < 30; ++tag) {
        sicherungMit(heute.addDays(tag), 1);
        zehn << QStringLiteral("tavikdienste-%1.db").arg(heute.addDays(tag).toString("yyyy-MM-dd"));
    }
    EXPECT_EQ(sicherung().aufraeumen(heute.addDays(30)),
              QStringList{"tavikdienste-2026-12-15-vor-Wiederherstellung.db"});
    EXPECT_EQ(dateien(), QStringList{"tavikdienste-2026-12-14.db"} + zehn);
}

// The clock may be set wrong at one start and right at the next, and a
// folder may sit unused for months: the ten newest backups always stay, and
// one dated in the future is kept without pushing out another.
TEST(DatensicherungBehalten, AWrongClockNeverCostsTheTenNewest)
{
    const auto tage = [](const QDate& erster, int anzahl) {
        QStringList namen;
        for (int i = 0; i < anzahl; ++i)
            namen << QStringLiteral("tavikdienste-%1.db").arg(erster.addDays(i).toString("yyyy-MM-dd"));
        return namen;
    };
    // 21 daily backups up to 15 December 2026.
    const QStringList einundzwanzig = tage({2026, 11, 25}, 21);
    const QStringList zehnNeueste = einundzwanzig.mid(11);
    const QString neuVierJahre = QStringLiteral("tavikdienste-2030-12-15.db");
    const struct {
        const char* fall;
        QDate heute;
        QStringList alle;
        QStringList bleiben;
    } faelle[] = {
        {"clock four years ahead", {2030, 12, 15}, einundzwanzig, zehnNeueste},
        {"clock four years ahead, its own backup made",
         {2030, 12, 15},
         einundzwanzig + QStringList{neuVierJahre},
         einundzwanzig.mid(12) + QStringList{neuVierJahre}},
        {"clock one year ahead", {2027, 12, 15}, einundzwanzig, zehnNeueste},
        {"clock one year behind: everything lies in its future",
         {2025, 12, 15},
         einundzwanzig,
         einundzwanzig},
        {"clock right again after a start four years ahead",
         {2026, 12, 16},
         einundzwanzig + QStringList{neuVierJahre},
         // the ten newest up to today, the first of each month, and the future one
         zehnNeueste + QStringList{neuVierJahre, "tavikdienste-2026-11-25.db", "tavikdienste-2026-12-01.db"}},
        {"thirteen months without use", {2028, 1, 20}, einundzwanzig, zehnNeueste},
    };
    for (const auto& fall : faelle) {
        const QStringList behalten = Datensicherung::behalten(fall.alle, fall.heute);
        EXPECT_EQ(QSet<QString>(behalten.begin(), behalten.end()),
                  QSet<QString>(fall.bleiben.begin(), fall.bleiben.end()))
            << fall.fall << ": " << behalten.join(' ').toStdString();
    }
}

// Backups that carry code or another structure: a restore takes only their
// rows, through the columns the program knows, or refuses them whole. After
// it every save stores and keeps every row.
TEST_F(DatensicherungTest, ARestoreBringsDataNeverCode)
{
    dienste(20);
    const QString vorlage = sicherung().sichereWennGeaendert({2026, 12, 1});
    ASSERT_FALSE(vorlage.isEmpty());
    const auto abgewandelt = [&](const QString& name, const QString& skript) {
        const QString datei = imOrdner(name);
        EXPECT_TRUE(QFile::copy(vorlage, datei));
        Database::open(datei).executeScript(skript);
        return datei;
    };
    const QString allesAndere = "CREATE TABLE Benutzer (benutzer_id INTEGER PRIMARY KEY, name TEXT);"
                                "CREATE TABLE Gemeinde (gemeinde_id INTEGER PRIMARY KEY, name TEXT);"
                                "CREATE TABLE EntgeltTabelle (entgelt_id INTEGER PRIMARY KEY, gruppe TEXT);";
    const struct {
        const char* fall;
        QString datei;
        bool uebernommen;
        QString meldungEnthaelt;
    } faelle[] = {
        {"a trigger that deletes every other service",
         abgewandelt("tavikdienste-2026-12-02.db",
                     "CREATE TRIGGER weg AFTER INSERT ON Dienste BEGIN "
                     "DELETE FROM Dienste WHERE dienste_id <> NEW.dienste_id; END;"),
         true,
         {}},
        {"a newer schema: user_version 99, a further column and table",
         abgewandelt("tavikdienste-2026-12-03.db",
                     "PRAGMA user_version = 99; ALTER TABLE Dienste ADD COLUMN spaeter TEXT DEFAULT 'x';"
                     "CREATE TABLE Zukunft (z);"),
         true,
         {}},
        {"services as a view that stores nothing",
         abgewandelt("tavikdienste-2026-12-04.db",
                     "ALTER TABLE Dienste RENAME TO Echt; CREATE VIEW Dienste AS SELECT * FROM Echt;"
                     "CREATE TRIGGER nichts INSTEAD OF INSERT ON Dienste BEGIN SELECT 1; END;"),
         false, QStringLiteral("„Dienste“ ist dort keine Tabelle")},
        {"services as a virtual table",
         abgewandelt("tavikdienste-2026-12-07.db",
                     "ALTER TABLE Dienste RENAME TO Echt; CREATE VIRTUAL TABLE Dienste USING fts5(km);"),
         false, QStringLiteral("Dienste ist eine virtuelle Tabelle")},
        {"a user's name computed on every read: a 36 KB file, 300 MB of values",
         abgewandelt("tavikdienste-2026-12-08.db", "ALTER TABLE Benutzer RENAME COLUMN name TO alt;"
                                                   "ALTER TABLE Benutzer ADD COLUMN name TEXT "
                                                   "AS (printf('%.*c', 100000000, 'y')) VIRTUAL;"
                                                   "INSERT INTO Benutzer (alt) VALUES ('a'), ('b'), ('c');"),
         false, QStringLiteral("Die Spalte „name“ der Tabelle „Benutzer“ speichert keine Werte")},
        {"a services table of one column",
         [&] {
             const QString datei = imOrdner("tavikdienste-2026-12-05.db");
             Database::open(datei).executeScript(allesAndere + "CREATE TABLE Dienste (x);");
             return datei;
         }(),
         false, QStringLiteral("Der Tabelle „Benutzer“ fehlt die Spalte „vorname“")},
        {"no services table",
         [&] {
             const QString datei = imOrdner("tavikdienste-2026-12-06.db");
             Database::open(datei).executeScript("CREATE TABLE Fremd (x);");
             return datei;
         }(),
         false, QStringLiteral("Die Tabelle „Benutzer“ fehlt")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const QByteArray live = lies(pfad);
        try {
            sicherung().stelleWiederHer(fall.datei, heute);
            EXPECT_TRUE(fall.uebernommen) << "restored";
        } catch (const Fehler& f) {
            EXPECT_FALSE(fall.uebernommen) << f.what() << " " << f.detail().toStdString();
            EXPECT_TRUE((f.meldung() + u' ' + f.detail()).contains(fall.meldungEnthaelt)) << f.what();
            EXPECT_EQ(lies(pfad), live);
            // Nothing was copied into a file beside it either.
            EXPECT_TRUE(QDir(ordner.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
            continue;
        }
        // Nothing but the program's own tables and indexes, and every row.
        QStringList objekte;
        for (const ResultRow& r : abfrage("SELECT type || ' ' || name AS o FROM sqlite_schema ORDER BY name"))
            objekte << r["o"].toText();
        EXPECT_EQ(objekte, (QStringList{"table AbgerechneterDienst", "table Abrechnung", "table Benutzer",
                                        "table Dienste", "table EntgeltTabelle", "table Gemeinde",
                                        "table GemeindeFahrtkosten", "index idx_abgerechnet_dienst",
                                        "index idx_dienste_beginn", "index idx_dienste_benutzer",
                                        "index idx_dienste_entgelt", "index idx_dienste_gemeinde",
                                        "index idx_dienste_gemeinde_beginn"}));
        EXPECT_EQ(abfrage("PRAGMA user_version").first()["user_version"].toInt(), 0);
        EXPECT_EQ(dienstAnzahl(pfad), 20);
        dienste(1);
        EXPECT_EQ(dienstAnzahl(pfad), 21);
    }
}

// A backup of the schema the program had before: ids with AUTOINCREMENT,
// a column name in another case, no indexes, values of other types than
// declared. Its rows come across and read as the program's own.
TEST_F(DatensicherungTest, ABackupOfTheFormerSchemaRestores)
{
    const QString alt = imOrdner("tavikdienste-2026-12-10.db");
    ASSERT_TRUE(QDir().mkpath(sicherungsOrdner));
    Database::open(alt).executeScript(
        "CREATE TABLE Benutzer (benutzer_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, vorname TEXT, "
        "nachname TEXT, strasse TEXT, ort TEXT, chorleiter INTEGER, organist INTEGER, pruefung TEXT, stufe "
        "INTEGER, stundensatz REAL, pruefungsjahr INTEGER, berufstart INTEGER, telefon TEXT, email TEXT, "
        "bemerkung TEXT, sonstiges TEXT, benutzer_default INTEGER);"
        "CREATE TABLE Gemeinde (gemeinde_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, strasse TEXT, ort "
        "TEXT, km TEXT, telefon TEXT, mobilfunk TEXT, email TEXT, taetigseit INTEGER, taetigals TEXT, "
        "vereinbarung TEXT, bemerkung TEXT, sonstiges TEXT, gemeindedefault INTEGER);"
        "CREATE TABLE EntgeltTabelle (entgelt_id INTEGER PRIMARY KEY AUTOINCREMENT, gruppe TEXT, "
        "artDesDienstes TEXT, stundenFaktor REAL, backgroundcolor INTEGER, textcolor INTEGER, entgeltDefault "
        "INTEGER);"
        "CREATE TABLE Dienste (dienste_id INTEGER PRIMARY KEY AUTOINCREMENT, benutzer_id INTEGER, "
        "gemeinde_id "
        "INTEGER, entgelt_id INTEGER, datum_von INTEGER, datum_bis INTEGER, stundenGenau INTEGER, km TEXT, "
        "bemerkung TEXT);"
        "INSERT INTO Benutzer (name, stundensatz) VALUES ('Anna', 25);"
        "INSERT INTO Gemeinde (name, km) VALUES ('St. Marien', '12');"
        "INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor) VALUES ('A', 'Gottesdienst', 1);"
        "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, km) "
        "VALUES (1, 1, 1, 1e19, 3600000, 7.5);");
    sicherung().stelleWiederHer(alt, heute);
    EXPECT_EQ(dienstAnzahl(pfad), 1);
    const ResultRow benutzer = abfrage("SELECT * FROM Benutzer").value(0);
    EXPECT_TRUE(benutzer["stundenSatz"].isReal());
    EXPECT_EQ(benutzer["stundenSatz"].toDouble(), 25.0);
    const ResultRow dienst = abfrage("SELECT * FROM Dienste").value(0);
    EXPECT_EQ(dienst["km"].type(), SqlValue::Type::Text);
    EXPECT_EQ(dienst["km"].toText(), "7.5");
    EXPECT_EQ(abfrage("SELECT COUNT(*) AS n FROM sqlite_schema WHERE name = 'sqlite_sequence'")
                  .value(0)["n"]
                  .toInt(),
              0);
    // What the program gained since is there, and empty.
    EXPECT_EQ(anzahl("GemeindeFahrtkosten"), 0);
    EXPECT_EQ(anzahl("Abrechnung"), 0);
}

// The tables added later come along with their rows: an employer's km
// rate and what was submitted.
TEST_F(DatensicherungTest, ARestoreCarriesKmRatesAndWhatWasSubmitted)
{
    dienste(2);
    db().executeScript(
        "INSERT INTO GemeindeFahrtkosten (gemeinde_id, kilometersatz, hinUndZurueck) VALUES (1, 0.3, 0);"
        "INSERT INTO Abrechnung (abrechnung_id, art, zeitpunkt, datei) VALUES (4, 'PDF', 1798970000000, "
        "'M.pdf');"
        "INSERT INTO AbgerechneterDienst (abrechnung_id, dienste_id) VALUES (4, 2);");
    const QString gesichert = sicherung().sichereWennGeaendert(heute);
    db().executeScript(
        "DELETE FROM GemeindeFahrtkosten; DELETE FROM AbgerechneterDienst; DELETE FROM Abrechnung;");
    sicherung().stelleWiederHer(gesichert, heute);
    const ResultRow satz = abfrage("SELECT * FROM GemeindeFahrtkosten").value(0);
    EXPECT_TRUE(satz["kilometersatz"].isReal());
    EXPECT_EQ(satz["kilometersatz"].toDouble(), 0.3);
    EXPECT_EQ(satz["hinUndZurueck"].toInt(), 0);
    EXPECT_EQ(abfrage("SELECT a.datei || ':' || ad.dienste_id AS v FROM Abrechnung a, AbgerechneterDienst ad "
                      "WHERE a.abrechnung_id = ad.abrechnung_id")
                  .value(0)["v"]
                  .toText(),
              "M.pdf:2");
}

// A database that is a link (into a synced folder, say) stays a link, to
// the restored file.
TEST_F(DatensicherungTest, ARestoreGoesThroughALinkAndKeepsIt)
{
    const QString alt = [&] {
        dienste(2);
        return sicherung().sichereWennGeaendert({2026, 12, 1});
    }();
    dienste(3);
    const QString echt = QDir(ordner.path()).filePath("synchron/tavikdienste.db");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(echt).absolutePath()));
    ASSERT_TRUE(QFile::rename(pfad, echt));
    ASSERT_TRUE(QFile::link(echt, pfad));

    const QString vorher = sicherung().stelleWiederHer(alt, heute);
    EXPECT_TRUE(QFileInfo(pfad).isSymLink());
    EXPECT_EQ(QFileInfo(pfad).symLinkTarget(), echt);
    EXPECT_EQ(dienstAnzahl(echt), 2);
    EXPECT_EQ(dienstAnzahl(vorher), 5);
    EXPECT_TRUE(
        QDir(QFileInfo(echt).absolutePath()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
}

// Backups and the copies before a restore are as private as the database.
TEST_F(DatensicherungTest, BackupsTakeTheDatabasesPermissions)
{
    const mode_t umaskVorher = ::umask(022);
    const auto rechte = [](const QString& datei) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0) << datei.toStdString();
        return st.st_mode & 0777;
    };
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0600), 0);
    dienste(1);
    const QString erste = sicherung().sichereWennGeaendert({2026, 12, 1});
    EXPECT_EQ(rechte(erste), 0600u);
    dienste(1);
    const QString vorher = sicherung().stelleWiederHer(erste, heute);
    EXPECT_EQ(rechte(vorher), 0600u);
    EXPECT_EQ(rechte(pfad), 0600u);

    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0640), 0);
    dienste(1);
    EXPECT_EQ(rechte(sicherung().sichereWennGeaendert({2026, 12, 2})), 0640u);
    ::umask(umaskVorher);
}

// What lies in the backup folder is the user's and may be anything: a named
// pipe under a backup's name, a link to one, a backup whose services are an
// endless view. Neither the start-up backup nor the list waits on them.
TEST_F(DatensicherungTest, PipesLinksAndEndlessViewsBlockNothing)
{
    dienste(2);
    ASSERT_FALSE(sicherung().sichereWennGeaendert({2026, 12, 1}).isEmpty());
    ASSERT_TRUE(QDir().mkpath(sicherungsOrdner));
    ASSERT_EQ(::mkfifo(QFile::encodeName(imOrdner("tavikdienste-2026-12-14.db")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(imOrdner("tavikdienste-2026-12-14.db"), imOrdner("tavikdienste-2026-12-13.db")));
    Database::open(imOrdner("tavikdienste-2026-12-12.db"))
        .executeScript(
            "CREATE TABLE Benutzer (x); CREATE TABLE Gemeinde (x); CREATE TABLE EntgeltTabelle (x);"
            "CREATE VIEW Dienste AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
            "SELECT n FROM r;");

    dienste(1);
    EXPECT_EQ(sicherung().sichereWennGeaendert(heute), imOrdner("tavikdienste-2026-12-15.db"));
    QStringList namen;
    for (const SicherungsEintrag& e : sicherung().liste()) {
        namen << e.name;
        EXPECT_EQ(e.dienste.has_value(), e.name != "tavikdienste-2026-12-12.db") << e.name.toStdString();
    }
    EXPECT_EQ(namen, (QStringList{"tavikdienste-2026-12-15.db", "tavikdienste-2026-12-12.db",
                                  "tavikdienste-2026-12-01.db"}));
}

// A killed backup or restore leaves its temporary files; the next start
// removes them and nothing else.
TEST_F(DatensicherungTest, LeftoversOfAKilledProcessGoAtTheNextStart)
{
    ASSERT_TRUE(QDir().mkpath(sicherungsOrdner));
    const QStringList reste = {imOrdner(".tavikdienste-3k2j1.tmp"),
                               imOrdner(".tavikdienste-3k2j1.tmp-journal"),
                               QDir(ordner.path()).filePath(".tavikdienste-zz9.tmp"),
                               QDir(ordner.path()).filePath(".bericht.pdf.tavik-1a2b.tmp")};
    const QStringList bleiben = {imOrdner("notizen.tmp"), QDir(ordner.path()).filePath(".fremd.tmp"),
                                 QDir(ordner.path()).filePath("tavikdienste-2026.tmp"), pfad};
    for (const QString& datei : reste + bleiben.mid(0, 3))
        schreibe(datei, "x");
    // A folder of a process that has ended, and one of this process.
    const pid_t kind = ::fork();
    if (kind == 0)
        ::_exit(0);
    ASSERT_GT(kind, 0);
    ::waitpid(kind, nullptr, 0);
    const QString totOrdner =
        QDir(QDir::tempPath()).filePath(QStringLiteral("tavikdienste-%1-aB3dE9").arg(kind));
    const QString eigenerOrdner =
        QDir(QDir::tempPath()).filePath(QStringLiteral("tavikdienste-%1-xY7zQ1").arg(::getpid()));
    ASSERT_TRUE(QDir().mkpath(totOrdner + "/fonts"));
    ASSERT_TRUE(QDir().mkpath(eigenerOrdner));

    const QStringList entfernt = DateiReste::aufraeumen({ordner.path(), sicherungsOrdner});
    for (const QString& datei : reste)
        EXPECT_FALSE(QFileInfo::exists(datei)) << datei.toStdString();
    for (const QString& datei : bleiben)
        EXPECT_TRUE(QFileInfo::exists(datei)) << datei.toStdString();
    EXPECT_TRUE(entfernt.contains(totOrdner)) << entfernt.join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(totOrdner));
    EXPECT_TRUE(QFileInfo::exists(eigenerOrdner));
    QDir(eigenerOrdner).removeRecursively();
}

} // namespace

namespace {

// A pipe, a folder or a link to a pipe under a backup's name or beside it:
// the list shows the backup as unreadable (or not at all, when it is no
// file), the restore refuses it with a sentence, and nothing opens the pipe.
class FremdesNebenDerSicherungTest
    : public DatensicherungTest,
      public ::testing::WithParamInterface<std::tuple<const char*, FremdeArt>> {};

TEST_P(FremdesNebenDerSicherungTest, TheListAndTheRestoreGoOnWithoutIt)
{
    const QString endung = QString::fromLatin1(std::get<0>(GetParam()));
    sicherungMit({2026, 12, 1}, 2);
    dienste(1);
    const QString betroffen = endung.isEmpty() ? imOrdner("tavikdienste-2026-12-14.db")
                                               : sicherung().sichereWennGeaendert({2026, 12, 14});
    ASSERT_FALSE(betroffen.isEmpty());
    FremdeDatei fremd(betroffen + endung, std::get<1>(GetParam()));
    ASSERT_TRUE(fremd.angelegt());

    QStringList lesbar;
    QStringList unlesbar;
    for (const SicherungsEintrag& e : sicherung().liste())
        (e.dienste ? lesbar : unlesbar) << e.name;
    EXPECT_EQ(lesbar, QStringList{"tavikdienste-2026-12-01.db"});
    EXPECT_EQ(unlesbar, endung.isEmpty() ? QStringList() : QStringList{"tavikdienste-2026-12-14.db"});

    const QByteArray live = lies(pfad);
    try {
        sicherung().stelleWiederHer(betroffen, heute);
        ADD_FAILURE() << "restored";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.art(), Fehler::Art::KeineDatei) << f.what();
        const QString erwartet =
            endung.isEmpty()
                ? QStringLiteral("Die Sicherung „tavikdienste-2026-12-14.db“ ist nicht lesbar")
                : QStringLiteral("Neben der Datenbank liegt „tavikdienste-2026-12-14.db%1“").arg(endung);
        EXPECT_TRUE(f.meldung().startsWith(erwartet)) << f.meldung().toStdString();
    }
    EXPECT_EQ(lies(pfad), live);
    // The readable one restores all the same.
    EXPECT_NO_THROW(sicherung().stelleWiederHer(imOrdner("tavikdienste-2026-12-01.db"), heute));
    EXPECT_EQ(dienstAnzahl(pfad), 2);
    EXPECT_FALSE(fremd.geoeffnet());
}

std::string nebenName(const ::testing::TestParamInfo<FremdesNebenDerSicherungTest::ParamType>& info)
{
    const char* endung = std::get<0>(info.param);
    return std::string(*endung ? endung + 1 : "datei") + "_" + fremdeArtName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Alle, FremdesNebenDerSicherungTest,
                         ::testing::Combine(::testing::Values("", "-journal", "-wal", "-shm"),
                                            ::testing::Values(FremdeArt::Pipe, FremdeArt::Ordner,
                                                              FremdeArt::VerknuepfungAufPipe)),
                         nebenName);

// The start page offers the backups for a database with a pipe beside it:
// the restore then takes the pipe (or link) away with the old state, and
// the next open finds a file that opens.
class FremdesNebenDerDatenbankTest
    : public DatensicherungTest,
      public ::testing::WithParamInterface<std::tuple<const char*, FremdeArt>> {};

TEST_P(FremdesNebenDerDatenbankTest, ARestoreClearsTheWayUnlessItIsAFolder)
{
    const QString endung = QString::fromLatin1(std::get<0>(GetParam()));
    const FremdeArt art = std::get<1>(GetParam());
    sicherungMit({2026, 12, 1}, 2);
    dienste(3);
    FremdeDatei fremd(pfad + endung, art);
    ASSERT_TRUE(fremd.angelegt());
    try {
        sicherung().stelleWiederHer(imOrdner("tavikdienste-2026-12-01.db"), heute);
        EXPECT_NE(art, FremdeArt::Ordner) << "restored over a folder";
        EXPECT_EQ(dienstAnzahl(pfad), 2);
        EXPECT_FALSE(QFileInfo::exists(pfad + endung) || QFileInfo(pfad + endung).isSymLink());
    } catch (const Fehler& f) {
        EXPECT_EQ(art, FremdeArt::Ordner) << f.what();
        EXPECT_TRUE(f.meldung().contains(QStringLiteral("„tavikdienste.db%1“").arg(endung)))
            << f.meldung().toStdString();
    }
    EXPECT_FALSE(fremd.geoeffnet());
}

std::string datenbankNebenName(const ::testing::TestParamInfo<FremdesNebenDerDatenbankTest::ParamType>& info)
{
    return std::string(std::get<0>(info.param) + 1) + "_" + fremdeArtName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Alle, FremdesNebenDerDatenbankTest,
                         ::testing::Combine(::testing::Values("-journal", "-wal", "-shm"),
                                            ::testing::Values(FremdeArt::Pipe, FremdeArt::Ordner,
                                                              FremdeArt::VerknuepfungAufPipe)),
                         datenbankNebenName);

} // namespace
