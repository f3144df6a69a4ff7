#include "datenbank/database.h"
#include "fake_platform.h"
#include "fehler/fehler.h"
#include "plattform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each failure a user can meet on a real file ends as its kind, with a plain
// German sentence and SQLite's own words only as the detail.
class FehlerArtTest : public ::testing::Test {
protected:
    // Must stay above pfad, whose initialiser calls it: members are initialised in the order of
    // their declaration.
    FakePlatform platform;
    QString pfad = platform.databasePath();

    void SetUp() override { platform.createSchema(); }

    // ASSERT macros need a void function, so a step that does not throw is recorded with
    // ADD_FAILURE and a Fehler without text is returned; the loop then goes on to the next case.
    Fehler erwarteFehler(const std::function<void()>& schritt)
    {
        try {
            schritt();
        } catch (const Fehler& f) {
            return f;
        }
        ADD_FAILURE() << "no failure";
        return Fehler(QString());
    }
};

TEST_F(FehlerArtTest, SqliteFailuresBecomeTheirKind)
{
    struct Fall {
        const char* name;
        Fehler::Art art;
        std::function<void()> schritt;
    };
    const QString keineDatenbank = QDir(platform.documentsPath()).filePath(QStringLiteral("text.db"));
    {
        // The inner block closes the file, so its 4096 bytes are written before SQLite opens it.
        // They lack the header a SQLite file starts with.
        QFile datei(keineDatenbank);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray(4096, 'x'));
    }
    const std::vector<Fall> faelle = {
        {"locked by another connection", Fehler::Art::Belegt,
         [&] {
             // halter lives until the step returns, so its write lock is held while db tries to
             // insert. The short timeout makes db give up after 10 ms.
             Database halter = Database::open(pfad);
             halter.executeScript(QStringLiteral("BEGIN IMMEDIATE;"));
             Database db = Database::open(pfad);
             db.setBusyTimeout(10);
             db.execute(QStringLiteral("INSERT INTO Benutzer (name) VALUES (?)"), {QStringLiteral("x")});
         }},
        {"read-only", Fehler::Art::Schreibgeschuetzt,
         [&] {
             Database db = Database::open(pfad);
             db.executeScript(QStringLiteral("PRAGMA query_only = 1;"));
             db.execute(QStringLiteral("INSERT INTO Benutzer (name) VALUES (?)"), {QStringLiteral("x")});
         }},
        {"disk full", Fehler::Art::Voll,
         [&] {
             Database db = Database::open(pfad);
             // 100 rows of 2,000 characters need about 200,000 bytes, far beyond eight pages of
             // 4,096 bytes (32,768).
             db.executeScript(QStringLiteral("PRAGMA max_page_count = 8;"));
             for (int i = 0; i < 100; ++i)
                 db.execute(QStringLiteral("INSERT INTO Benutzer (name) VALUES (?)"), {QString(2000, 'x')});
         }},
        {"not a database", Fehler::Art::Beschaedigt,
         [&] { Database::open(keineDatenbank).query(QStringLiteral("SELECT * FROM Benutzer")); }},
        {"missing folder", Fehler::Art::Fehlt,
         [&] { Database::open(platform.documentsPath() + QStringLiteral("/fehlt/tavik.db")); }},
        {"write into a missing folder", Fehler::Art::Fehlt,
         [&] { writeFileAtomically(platform.documentsPath() + QStringLiteral("/fehlt/x.pdf"), "x"); }},
    };
    for (const Fall& fall : faelle) {
        const Fehler f = erwarteFehler(fall.schritt);
        EXPECT_EQ(int(f.art()), int(fall.art)) << fall.name << ": " << f.what();
        EXPECT_FALSE(f.meldung().isEmpty()) << fall.name;
        // Checked first because each text contains the empty one: with no detail, the check below
        // would fail for the wrong reason.
        EXPECT_FALSE(f.detail().isEmpty()) << fall.name;
        EXPECT_FALSE(f.meldung().contains(f.detail()))
            << fall.name << ": the library's words stay in the detail";
    }
}

TEST(FehlerSatz, EveryKindHasItsOwnGermanSentence)
{
    const QList<Fehler::Art> arten = {Fehler::Art::Belegt,   Fehler::Art::Schreibgeschuetzt,
                                      Fehler::Art::Voll,     Fehler::Art::Beschaedigt,
                                      Fehler::Art::Fehlt,    Fehler::Art::SchreibenFehlgeschlagen,
                                      Fehler::Art::Sonstiges};
    QStringList saetze;
    for (Fehler::Art art : arten) {
        const QString satz = Fehler::satz(art);
        EXPECT_TRUE(satz.endsWith(QLatin1Char('.'))) << satz.toStdString();
        EXPECT_FALSE(saetze.contains(satz)) << satz.toStdString();
        saetze << satz;
    }
    // An empty message falls back to the sentence of its kind; a message of its own, as in the
    // next check, is kept.
    EXPECT_EQ(Fehler(Fehler::Art::Voll, QString(), QStringLiteral("disk I/O")).meldung(),
              Fehler::satz(Fehler::Art::Voll));
    EXPECT_EQ(Fehler(QStringLiteral("Eigene Meldung.")).meldung(), QStringLiteral("Eigene Meldung."));
}

} // namespace
