// The backups of the database on real files: when one is made, which are
// kept, how they are listed, and restoring one, also over a damaged file.

#include "datei_lesen.h"
#include "daten/datensicherung.h"
#include "daten_umgebung.h"

#include <QFileInfo>
#include <QSet>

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
    Datensicherung sicherung() const { return Datensicherung(pfad, sicherungsOrdner); }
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
    // A further change the same day replaces that day's backup.
    dienste(1);
    EXPECT_EQ(sicherung().sichereWennGeaendert(heute.addDays(2)), imOrdner("tavikdienste-2026-12-17.db"));
    EXPECT_EQ(dateien(), (QStringList{"tavikdienste-2026-12-15.db", "tavikdienste-2026-12-17.db"}));
    EXPECT_EQ(dienstAnzahl(imOrdner("tavikdienste-2026-12-17.db")), 4);
    EXPECT_EQ(dienstAnzahl(imOrdner("tavikdienste-2026-12-15.db")), 2);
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

TEST(DatensicherungBehalten, KeepsTenDaysTheFirstOfTwelveMonthsAndTheNewest)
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
        {"the newest stays however old", {2026, 12, 15}, {name("2024-05-01")}, {name("2024-04-01")}},
        {"what is not a backup of ours, or dated later, stays",
         {2026, 12, 15},
         {QStringLiteral("notizen.txt"), QStringLiteral("tavikdienste-2026-13-40.db"),
          QStringLiteral("tavikdienste.db"), name("2027-06-01"), name("2026-12-15")},
         {name("2025-10-20")}},
    };
    for (const auto& fall : faelle) {
        const QStringList alle = fall.bleiben + fall.weg;
        const QStringList behalten = Datensicherung::behalten(alle, fall.heute);
        const QSet<QString> ergebnis(behalten.begin(), behalten.end());
        EXPECT_EQ(ergebnis, QSet<QString>(fall.bleiben.begin(), fall.bleiben.end())) << fall.fall;
    }
}

TEST_F(DatensicherungTest, TidyingDeletesOnlyWhatTheRuleLetsGo)
{
    sicherungMit({2026, 10, 3}, 1);
    sicherungMit({2026, 10, 20}, 1);
    sicherungMit({2026, 12, 1}, 1);
    schreibe(imOrdner("notizen.txt"), "bleibt");
    EXPECT_EQ(sicherung().aufraeumen(heute), QStringList{"tavikdienste-2026-10-20.db"});
    EXPECT_EQ(dateien(),
              (QStringList{"notizen.txt", "tavikdienste-2026-10-03.db", "tavikdienste-2026-12-01.db"}));
    // Nothing to do a second time, and none for a folder that does not exist.
    EXPECT_TRUE(sicherung().aufraeumen(heute).isEmpty());
    EXPECT_TRUE(Datensicherung(pfad, imOrdner("fehlt")).aufraeumen(heute).isEmpty());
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
            EXPECT_TRUE(f.meldung().contains(QStringLiteral("beschädigt"))) << fall.fall;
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
    EXPECT_EQ(sicherung().aufraeumen(heute.addDays(30)),
              QStringList{"tavikdienste-2026-12-15-vor-Wiederherstellung.db"});
    EXPECT_EQ(dateien(), QStringList{"tavikdienste-2026-12-14.db"});
}

} // namespace
