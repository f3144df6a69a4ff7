// tavikdienste-export pdf|xlsx against targets it must not replace, and a
// write that fails halfway: exit code 2, one line, the old file untouched.

#include "bericht_fixture.h"
#include "datei_lesen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

struct Lauf {
    int code;
    QString fehler;
};

// Blocks until the tool has ended, for at most 60 seconds, and returns -1 as code when it crashed,
// so a crash cannot be taken for the refusal's 2. imKind runs in the child process between fork
// and exec: what it sets there holds for the tool and leaves the test program alone.
Lauf starte(const QStringList& argumente, const std::function<void()>& imKind = {})
{
    QProcess prozess;
    if (imKind)
        prozess.setChildProcessModifier(imKind);
    prozess.start(qEnvironmentVariable("TAVIK_EXPORT_TOOL", QStringLiteral(EXPORT_TOOL)), argumente);
    prozess.waitForFinished(60000);
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            QString::fromUtf8(prozess.readAllStandardError())};
}

class ExportZielTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.katalog();
        benutzer = f.benutzer({{QStringLiteral("name"), QStringLiteral("mhuber")},
                               {QStringLiteral("stundenSatz"), SqlValue(20.0)}});
        gemeinde = f.gemeinde({{QStringLiteral("name"), QStringLiteral("St. Martin")}});
        f.dienst(benutzer, gemeinde, 1, BerichtFixture::zeit(2024, 6, 2),
                 BerichtFixture::zeit(2024, 6, 2, 11));
        // Read after the inserts, so that the comparison at the end of a test shows what the tool
        // changed and not what this set-up wrote.
        dbVorher = lies(f.datenbankPfad());
    }
    QString pfad(const QString& name) { return QDir(f.plattform().documentsPath()).filePath(name); }
    QStringList argumente(const QString& befehl, const QString& ausgabe) const
    {
        return {befehl,
                QStringLiteral("--db"),
                f.datenbankPfad(),
                QStringLiteral("--benutzer"),
                QString::number(benutzer),
                QStringLiteral("--gemeinde"),
                QString::number(gemeinde),
                QStringLiteral("--out"),
                ausgabe};
    }

    BerichtFixture f;
    qint64 benutzer = 0, gemeinde = 0;
    QByteArray dbVorher;
};

TEST_F(ExportZielTest, NeverReplacesTheDatabaseAPipeOrADevice)
{
    // The system resolves unter/.. through the real directory, so unter has to exist for the ../
    // path to lead to the database.
    ASSERT_TRUE(QDir().mkpath(pfad(QStringLiteral("unter"))));
    ASSERT_TRUE(QFile::link(f.datenbankPfad(), pfad(QStringLiteral("verweis.pdf"))));
    // Nobody reads from this pipe. Opening it for writing alone would block, so a tool that tried
    // would hang until starte gives up.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad(QStringLiteral("pipe"))).constData(), 0600), 0);
    const struct {
        const char* name;
        QString ziel;
        QString meldung;
    } faelle[] = {
        {"the database", f.datenbankPfad(), QStringLiteral("ist die Datenbank von Tavik-Dienste")},
        {"a ../ path to it", pfad(QStringLiteral("unter/../tavikdienste.db")),
         QStringLiteral("ist die Datenbank von Tavik-Dienste")},
        {"a symbolic link to it", pfad(QStringLiteral("verweis.pdf")),
         QStringLiteral("ist die Datenbank von Tavik-Dienste")},
        {"a named pipe", pfad(QStringLiteral("pipe")), QStringLiteral("keine gewöhnliche Datei")},
        {"a device", QStringLiteral("/dev/null"), QStringLiteral("keine gewöhnliche Datei")},
    };
    for (const QString& befehl : {QStringLiteral("pdf"), QStringLiteral("xlsx")}) {
        for (const auto& fall : faelle) {
            const Lauf lauf = starte(argumente(befehl, fall.ziel));
            EXPECT_EQ(lauf.code, 2) << befehl.toStdString() << ", " << fall.name;
            EXPECT_TRUE(lauf.fehler.startsWith(QStringLiteral("Es wurde nichts geschrieben: ")))
                << fall.name << ": " << lauf.fehler.toStdString();
            EXPECT_TRUE(lauf.fehler.contains(fall.meldung)) << fall.name << ": " << lauf.fehler.toStdString();
            EXPECT_EQ(lauf.fehler.trimmed().count(QLatin1Char('\n')), 0) << fall.name;
        }
    }
    EXPECT_EQ(lies(f.datenbankPfad()), dbVorher);
    // Bytes alone would not show everything: a writer that renames a finished temporary file over
    // its target would leave the database whole but put an ordinary file in place of the link or
    // the pipe. So the link must still be a link, and the mode from stat must still say FIFO.
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("verweis.pdf"))).isSymLink());
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("pipe"))).exists());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad(QStringLiteral("pipe"))).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Files may grow to 2 KB only, and SIGXFSZ is ignored: writes fail with
// EFBIG, as they would with a full disk. The tool's own temporary files (the
// fonts, the workbook being zipped) meet the limit first; the writer of the
// target is shown failing halfway through the save-file dialog's test.
TEST_F(ExportZielTest, AFullDiskLeavesTheOldReportAndSaysSo)
{
    for (const QString& befehl : {QStringLiteral("pdf"), QStringLiteral("xlsx")}) {
        const QString ziel = pfad(QStringLiteral("alt.") + befehl);
        {
            QFile alt(ziel);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("der alte Bericht");
        }
        // Both settings outlive exec: an ignored signal stays ignored in the new program, and
        // resource limits are inherited. Without SIG_IGN a write past 2048 bytes would kill the
        // tool by SIGXFSZ, starte would return -1, and the error path under test would not run.
        const Lauf lauf = starte(argumente(befehl, ziel), [] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{2048, 2048};
            ::setrlimit(RLIMIT_FSIZE, &grenze);
        });
        EXPECT_EQ(lauf.code, 2) << befehl.toStdString() << ": " << lauf.fehler.toStdString();
        // One line of the tool's own, none of the libraries'.
        const QStringList zeilen = lauf.fehler.trimmed().split(QLatin1Char('\n'));
        // Splitting an empty text also gives one entry, so the size alone would accept silence;
        // the check of the wording below rules that out.
        EXPECT_EQ(zeilen.size(), 1) << lauf.fehler.toStdString();
        EXPECT_TRUE(zeilen.last().startsWith(QStringLiteral("Es wurde nichts geschrieben: ")) &&
                    zeilen.last().contains(QStringLiteral("kein Platz mehr frei")))
            << lauf.fehler.toStdString();
        EXPECT_EQ(lies(ziel), QByteArray("der alte Bericht")) << befehl.toStdString();
    }
    // QDir::Hidden is needed to see names that begin with a dot, which the plain file filter
    // leaves out. Whatever has .tmp in its name here was left behind by one of the two runs.
    const QStringList reste = QDir(f.plattform().documentsPath())
                                  .entryList(QDir::Files | QDir::Hidden)
                                  .filter(QStringLiteral(".tmp"));
    EXPECT_TRUE(reste.isEmpty()) << reste.join(' ').toStdString();
}

} // namespace
