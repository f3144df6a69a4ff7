// A pipe, a folder or a link to a pipe where SQLite looks for a database
// file or its journal files: every way of opening refuses with a sentence
// naming it, and nothing opens the pipe (which would wait for good).

#include "dateisystem/datenbank_dateien.h"
#include "datenbank/database.h"
#include "fehler/fehler.h"
#include "fremde_datei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

enum class Oeffnen { Schreibend, Lesend, Fremd };

class FremdeDateiTest : public ::testing::TestWithParam<std::tuple<const char*, FremdeArt, Oeffnen>> {};

TEST_P(FremdeDateiTest, EveryOpenRefusesWithoutOpeningIt)
{
    const auto [endungText, art, oeffnen] = GetParam();
    const QString endung = QString::fromLatin1(endungText);
    QTemporaryDir ordner;
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("tavikdienste.db"));
    if (!endung.isEmpty())
        Database::open(pfad).executeScript(QStringLiteral("CREATE TABLE t (x);"));
    FremdeDatei fremd(pfad + endung, art);
    ASSERT_TRUE(fremd.angelegt());

    const std::function<Database()> auf[] = {[&] { return Database::open(pfad); },
                                             [&] { return Database::openReadOnly(pfad); },
                                             [&] { return Database::openForeign(pfad); }};
    try {
        auf[int(oeffnen)]();
        ADD_FAILURE() << "opened";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.art(), Fehler::Art::KeineDatei) << f.what();
        const QString name = QStringLiteral("„tavikdienste.db%1“").arg(endung);
        EXPECT_TRUE(f.meldung().contains(name)) << f.meldung().toStdString();
        if (!endung.isEmpty()) {
            EXPECT_TRUE(f.meldung().startsWith(QStringLiteral("Neben der Datenbank liegt ") + name +
                                               QStringLiteral(", das keine Datei ist")))
                << f.meldung().toStdString();
        }
    }
    EXPECT_FALSE(fremd.geoeffnet());
}

std::string fallName(const ::testing::TestParamInfo<FremdeDateiTest::ParamType>& info)
{
    const char* endung = std::get<0>(info.param);
    const char* oeffnen[] = {"Schreibend", "Lesend", "Fremd"};
    std::string name = *endung ? std::string(endung + 1) : std::string("datei");
    return name + "_" + fremdeArtName(std::get<1>(info.param)) + "_" + oeffnen[int(std::get<2>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Alle, FremdeDateiTest,
    ::testing::Combine(::testing::Values("", "-journal", "-wal", "-shm"),
                       ::testing::Values(FremdeArt::Pipe, FremdeArt::Ordner, FremdeArt::VerknuepfungAufPipe),
                       ::testing::Values(Oeffnen::Schreibend, Oeffnen::Lesend, Oeffnen::Fremd)),
    fallName);

// The program's own database may live elsewhere behind a link; SQLite then
// keeps its journal beside the file the link leads to, and that is where a
// pipe must be found. A file from elsewhere is never followed.
TEST(DatenbankDateienTest, ALinkedDatabaseIsCheckedWhereSqliteLooks)
{
    QTemporaryDir ordner;
    const QDir dir(ordner.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("echt")));
    const QString echt = dir.filePath(QStringLiteral("echt/daten.db"));
    const QString verweis = dir.filePath(QStringLiteral("tavikdienste.db"));
    Database::open(echt).executeScript(QStringLiteral("CREATE TABLE t (x);"));
    ASSERT_TRUE(QFile::link(echt, verweis));
    EXPECT_EQ(DatenbankDateien::kanonisch(verweis), QFileInfo(echt).canonicalFilePath());

    EXPECT_NO_THROW(Database::open(verweis));
    EXPECT_THROW(Database::openForeign(verweis), Fehler);

    // Beside the link's own name SQLite never looks; beside its target it does.
    FremdeDatei nebenVerweis(verweis + QStringLiteral("-journal"), FremdeArt::Pipe);
    EXPECT_NO_THROW(Database::open(verweis).query(QStringLiteral("SELECT * FROM t")));
    FremdeDatei nebenZiel(echt + QStringLiteral("-journal"), FremdeArt::Pipe);
    EXPECT_THROW(Database::openReadOnly(verweis), Fehler);
    EXPECT_FALSE(nebenVerweis.geoeffnet());
    EXPECT_FALSE(nebenZiel.geoeffnet());
}

TEST(DatenbankDateienTest, ANameWithNothingBehindItKeepsItsNameInTheResolvedFolder)
{
    QTemporaryDir ordner;
    const QDir dir(ordner.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("echt")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("echt")), dir.filePath(QStringLiteral("dokumente"))));
    const QString echterOrdner = QFileInfo(dir.filePath(QStringLiteral("echt"))).canonicalFilePath();
    EXPECT_EQ(DatenbankDateien::kanonisch(dir.filePath(QStringLiteral("dokumente/neu.db"))),
              echterOrdner + QStringLiteral("/neu.db"));
    // A link that leads nowhere yet: SQLite would create the file it names.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("echt/spaeter.db")),
                            dir.filePath(QStringLiteral("haengt.db"))));
    EXPECT_EQ(DatenbankDateien::kanonisch(dir.filePath(QStringLiteral("haengt.db"))),
              echterOrdner + QStringLiteral("/spaeter.db"));
    EXPECT_NO_THROW(Database::open(dir.filePath(QStringLiteral("haengt.db"))));
}

} // namespace
