// The one writer of documents, reached as the screens reach it: through the
// save-file dialog (its double answers with the path; the write is real).

#include "datei_lesen.h"
#include "datenbank/database.h"
#include "fake_platform.h"
#include "fehler/fehler.h"
#include "plattform/assets.h"
#include "plattform/atomic_file.h"
#include "plattform/documents_folder.h"
#include "plattform/plattform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void schreibe(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

std::optional<QString> speichere(FakePlatform& plattform, const QString& pfad, const QByteArray& bytes)
{
    plattform.saveFileDialog().setNextFileName(pfad);
    return Plattform::saveFileDialog().save(nullptr, QStringLiteral("Speichern"), QStringLiteral("x.pdf"),
                                            bytes);
}

// Files the writer left behind besides the ones the test made.
QStringList reste(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral(".tmp"));
}

class SichereDateiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plattform.createSchema();
        dbVorher = lies(plattform.databasePath());
        ASSERT_FALSE(dbVorher.isEmpty());
    }
    QString pfad(const QString& name) const { return QDir(plattform.documentsPath()).filePath(name); }

    FakePlatform plattform;
    QByteArray dbVorher;
};

TEST_F(SichereDateiTest, RefusesTheDatabaseAndEverythingThatIsNoOrdinaryFile)
{
    const QString db = plattform.databasePath();
    ASSERT_TRUE(QDir().mkpath(pfad(QStringLiteral("unter"))));
    ASSERT_TRUE(QFile::link(db, pfad(QStringLiteral("verweis.pdf"))));
    ASSERT_EQ(::link(QFile::encodeName(db).constData(),
                     QFile::encodeName(pfad(QStringLiteral("hart.pdf"))).constData()),
              0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad(QStringLiteral("pipe.pdf"))).constData(), 0600), 0);

    struct Fall {
        const char* name;
        QString ziel;
        QString meldungEnthaelt;
    };
    const QString istDatenbank = QStringLiteral("ist die Datenbank von Tavik-Dienste");
    const QList<Fall> faelle = {
        {"the database", db, istDatenbank},
        {"a symbolic link to it", pfad(QStringLiteral("verweis.pdf")), istDatenbank},
        {"a ../ path to it", pfad(QStringLiteral("unter/../tavikdienste.db")), istDatenbank},
        {"a hard link to it", pfad(QStringLiteral("hart.pdf")), istDatenbank},
        {"a folder", pfad(QStringLiteral("unter")), QStringLiteral("ist ein Ordner")},
        {"a named pipe", pfad(QStringLiteral("pipe.pdf")), QStringLiteral("keine gewöhnliche Datei")},
        {"a device", QStringLiteral("/dev/null"), QStringLiteral("keine gewöhnliche Datei")},
        // None of them exists: written, they would be taken for the
        // database's journal at its next open.
        {"its journal's name", db + QStringLiteral("-journal"), QStringLiteral("gehört zur Datenbank")},
        {"its WAL's name", pfad(QStringLiteral("unter/../tavikdienste.db-wal")),
         QStringLiteral("gehört zur Datenbank")},
        {"its shared memory's name", db + QStringLiteral("-shm"), QStringLiteral("gehört zur Datenbank")},
    };
    for (const Fall& fall : faelle) {
        try {
            speichere(plattform, fall.ziel, "%PDF-1.4 Bericht");
            ADD_FAILURE() << fall.name << ": written";
        } catch (const Fehler& f) {
            EXPECT_TRUE(f.meldung().contains(fall.meldungEnthaelt)) << fall.name << ": " << f.what();
            EXPECT_FALSE(f.detail().isEmpty()) << fall.name;
        }
    }
    EXPECT_EQ(lies(db), dbVorher);
    for (const char* zusatz : {"-journal", "-wal", "-shm"})
        EXPECT_FALSE(QFileInfo::exists(db + QLatin1String(zusatz))) << zusatz;
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("verweis.pdf"))).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad(QStringLiteral("pipe.pdf"))).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(reste(plattform.documentsPath()).isEmpty())
        << reste(plattform.documentsPath()).join(' ').toStdString();
}

// SQLite keeps the journal beside the file a link leads to: a document
// written there would be taken for a hot journal at the next open and the
// database rolled back with it. Found through a linked database and through a
// linked documents folder alike.
TEST_F(SichereDateiTest, TheJournalsOfALinkedDatabaseAreFoundWhereSqliteKeepsThem)
{
    const QString db = plattform.databasePath();
    ASSERT_TRUE(QDir().mkpath(pfad(QStringLiteral("echt"))));
    const QString echt = pfad(QStringLiteral("echt/daten.db"));
    ASSERT_TRUE(QFile::rename(db, echt));
    ASSERT_TRUE(QFile::link(echt, db));
    ASSERT_TRUE(QDir().mkpath(pfad(QStringLiteral("wirklich"))));
    ASSERT_TRUE(QFile::link(pfad(QStringLiteral("wirklich")), pfad(QStringLiteral("dokumente"))));

    const struct {
        const char* name;
        QString dokumente; // the documents folder the program is given
        QString ziel;
    } faelle[] = {
        {"the linked file's journal", plattform.documentsPath(), echt + QStringLiteral("-journal")},
        {"the linked file's WAL", plattform.documentsPath(), echt + QStringLiteral("-wal")},
        {"the linked file itself", plattform.documentsPath(), echt},
        {"the journal in a linked documents folder", pfad(QStringLiteral("dokumente")),
         pfad(QStringLiteral("wirklich/tavikdienste.db-journal"))},
    };
    for (const auto& fall : faelle) {
        Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(fall.dokumente));
        if (fall.dokumente != plattform.documentsPath())
            Database::open(QDir(fall.dokumente).filePath(QStringLiteral("tavikdienste.db")))
                .executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
        try {
            speichere(plattform, fall.ziel, "%PDF-1.4 Bericht");
            ADD_FAILURE() << fall.name << ": written";
        } catch (const Fehler& f) {
            EXPECT_TRUE(f.meldung().contains(QStringLiteral("Datenbank von Tavik-Dienste")))
                << fall.name << ": " << f.what();
        }
        EXPECT_FALSE(QFileInfo::exists(fall.ziel) && fall.ziel.endsWith(QLatin1String("-journal")))
            << fall.name;
    }
    Plattform::registerDocumentsFolder(std::make_unique<FixedDocumentsFolder>(plattform.documentsPath()));
    EXPECT_EQ(lies(echt), dbVorher);
    EXPECT_NO_THROW(Database::open(db).query(QStringLiteral("SELECT * FROM Dienste")));
}

TEST_F(SichereDateiTest, ReplacesAnOrdinaryFileThroughItsLinkAndKeepsItsPermissions)
{
    const QString bericht = pfad(QStringLiteral("bericht.pdf"));
    schreibe(bericht, "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(bericht).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(bericht, pfad(QStringLiteral("verweis.pdf"))));

    EXPECT_EQ(speichere(plattform, pfad(QStringLiteral("verweis.pdf")), "neu"),
              pfad(QStringLiteral("verweis.pdf")));
    EXPECT_EQ(lies(bericht), QByteArray("neu"));
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("verweis.pdf"))).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(bericht).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_TRUE(reste(plattform.documentsPath()).isEmpty());
}

// The rename would go around the file's own mode: a file its owner made
// read-only stays as it is, also for root, who could write it anyway.
TEST_F(SichereDateiTest, AReadOnlyTargetIsRefusedAsWriteProtected)
{
    const QString bericht = pfad(QStringLiteral("bericht.pdf"));
    schreibe(bericht, "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(bericht).constData(), 0444), 0);
    try {
        speichere(plattform, bericht, "neu");
        ADD_FAILURE() << "written";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.art(), Fehler::Art::Schreibgeschuetzt) << f.what();
        EXPECT_TRUE(f.meldung().contains(QStringLiteral("schreibgeschützt"))) << f.what();
    }
    EXPECT_EQ(lies(bericht), QByteArray("alt"));
    EXPECT_TRUE(reste(plattform.documentsPath()).isEmpty());
}

// A full disk, without root: the child may write only a few bytes per file
// and ignores SIGXFSZ, so its writes fail with EFBIG the way they fail with
// ENOSPC. Exit code 0: Voll was reported; 1: it claimed success; 2: another error.
int schreibtAufVollePlatte(const std::function<void()>& schreiben)
{
    const pid_t kind = ::fork();
    if (kind < 0)
        return -1;
    if (kind == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit grenze{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        int code = 2;
        try {
            schreiben();
            code = 1;
        } catch (const Fehler& f) {
            code = f.art() == Fehler::Art::Voll ? 0 : 2;
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(SichereDateiTest, AWriteThatFailsHalfwayLeavesTheOldFileAndReportsIt)
{
    const QString bericht = pfad(QStringLiteral("bericht.xlsx"));
    schreibe(bericht, "die alte Abrechnung");

    EXPECT_EQ(schreibtAufVollePlatte([&] { speichere(plattform, bericht, QByteArray(5000, 'x')); }), 0);
    EXPECT_EQ(lies(bericht), QByteArray("die alte Abrechnung"));
    EXPECT_TRUE(reste(plattform.documentsPath()).isEmpty());
}

// The unsynced copies of the fonts: a full disk is reported as such and
// leaves no half file; a file already there is never written into.
TEST_F(SichereDateiTest, AScratchFileIsWholeOrGone)
{
    const QString schrift = pfad(QStringLiteral("schrift.ttf"));
    EXPECT_EQ(schreibtAufVollePlatte([&] { writeScratchFile(schrift, QByteArray(5000, 'x')); }), 0);
    EXPECT_FALSE(QFileInfo::exists(schrift));

    writeScratchFile(schrift, "glyphen");
    EXPECT_EQ(lies(schrift), QByteArray("glyphen"));
    EXPECT_THROW(writeScratchFile(schrift, "andere"), Fehler);
    EXPECT_EQ(lies(schrift), QByteArray("glyphen"));
}

} // namespace
