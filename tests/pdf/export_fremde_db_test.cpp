// tavikdienste-export with a pipe, a folder or a link to a pipe where --db or
// its journal files lie: each command refuses with exit code 2 and a line
// naming it, writes nothing, and never opens the pipe (which would wait for
// good). And --out never names the journal of a linked --db.

#include "export_lauf.h"
#include "fremde_datei.h"
#include "jahres_beispiel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ExportFremdeDbTest : public ::testing::TestWithParam<std::tuple<const char*, FremdeArt, const char*>> {
};

TEST_P(ExportFremdeDbTest, RefusesWithItsNameAndWritesNothing)
{
    const auto [endungText, art, befehl] = GetParam();
    const QString endung = QString::fromLatin1(endungText);
    QTemporaryDir ordner;
    const QString db = QDir(ordner.path()).filePath(QStringLiteral("tavikdienste.db"));
    if (!endung.isEmpty())
        JahresBeispiel::schreibe(db);
    FremdeDatei fremd(db + endung, art);
    ASSERT_TRUE(fremd.angelegt());
    const QString aus =
        QDir(ordner.path())
            .filePath(QStringLiteral("bericht.") + (QLatin1String(befehl) == QLatin1String("jahr")
                                                        ? QStringLiteral("csv")
                                                        : QString::fromLatin1(befehl)));
    QStringList argumente{
        QString::fromLatin1(befehl), QStringLiteral("--db"),  db, QStringLiteral("--benutzer"),
        QStringLiteral("1"),         QStringLiteral("--out"), aus};
    argumente << (QLatin1String(befehl) == QLatin1String("jahr")
                      ? QStringList{QStringLiteral("--jahr"), QStringLiteral("2026")}
                      : QStringList{QStringLiteral("--gemeinde"), QStringLiteral("1")});

    const Lauf lauf = starte(argumente);
    EXPECT_EQ(lauf.code, 2) << lauf.aus.toStdString() << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("„tavikdienste.db%1“").arg(endung)))
        << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("keine Datei"))) << lauf.fehler.toStdString();
    EXPECT_EQ(lauf.fehler.trimmed().count(QLatin1Char('\n')), 0) << lauf.fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(aus));
    EXPECT_FALSE(fremd.geoeffnet());
}

std::string exportFallName(const ::testing::TestParamInfo<ExportFremdeDbTest::ParamType>& info)
{
    const char* endung = std::get<0>(info.param);
    return std::string(std::get<2>(info.param)) + "_" + (*endung ? endung + 1 : "datei") + "_" +
           fremdeArtName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Jahr, ExportFremdeDbTest,
                         ::testing::Combine(::testing::Values("", "-journal", "-wal", "-shm"),
                                            ::testing::Values(FremdeArt::Pipe, FremdeArt::Ordner,
                                                              FremdeArt::VerknuepfungAufPipe),
                                            ::testing::Values("jahr")),
                         exportFallName);

// The reports read through the same open: a journal pipe is enough to show it.
INSTANTIATE_TEST_SUITE_P(Berichte, ExportFremdeDbTest,
                         ::testing::Combine(::testing::Values("-journal"), ::testing::Values(FremdeArt::Pipe),
                                            ::testing::Values("pdf", "xlsx")),
                         exportFallName);

// --db names a link: the journal SQLite keeps beside the file it leads to is
// no place for a report, by its own name or through a linked folder.
TEST(ExportVerlinkteDb, DasJournalDerEchtenDateiWirdNieBeschrieben)
{
    QTemporaryDir ordner;
    const QDir dir(ordner.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("echt")));
    const QString echt = dir.filePath(QStringLiteral("echt/daten.db"));
    const JahresBeispiel b = JahresBeispiel::schreibe(echt);
    const QString verweis = dir.filePath(QStringLiteral("tavikdienste.db"));
    ASSERT_TRUE(QFile::link(echt, verweis));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("echt")), dir.filePath(QStringLiteral("ordner"))));
    for (const QString& ziel :
         {echt + QStringLiteral("-journal"), dir.filePath(QStringLiteral("ordner/daten.db-wal"))}) {
        const Lauf lauf =
            starte({QStringLiteral("pdf"), QStringLiteral("--db"), verweis, QStringLiteral("--benutzer"),
                    QString::number(b.maxi), QStringLiteral("--gemeinde"), QString::number(b.marien),
                    QStringLiteral("--out"), ziel});
        EXPECT_EQ(lauf.code, 2) << ziel.toStdString() << ": " << lauf.aus.toStdString();
        EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("gehört zur Datenbank von Tavik-Dienste")))
            << lauf.fehler.toStdString();
        EXPECT_FALSE(QFileInfo::exists(ziel));
    }
    const Lauf danach =
        starte({QStringLiteral("jahr"), QStringLiteral("--db"), verweis, QStringLiteral("--benutzer"),
                QString::number(b.maxi), QStringLiteral("--jahr"), QStringLiteral("2026"),
                QStringLiteral("--out"), dir.filePath(QStringLiteral("jahr.csv"))});
    EXPECT_EQ(danach.code, 0) << danach.fehler.toStdString();
}

} // namespace
