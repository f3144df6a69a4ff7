// tavikdienste-export pdf: the same report from the command line, and one
// line on stderr with exit code 2 and nothing written for every refusal.

#include "bericht_fixture.h"
#include "datei_lesen.h"
#include "datenbank/database.h"
#include "export_lauf.h"
#include "pdf_leser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Runs the export program through starte against a small database and checks the exit code, the
// output streams, the PDF on disk and the rows left behind. SetUp fills the database with one user
// and three employers, two of them with one service each. argumente turns these ids and the output
// path into a valid pdf call, which the tests extend, cut short or alter. Results are read back
// from the files themselves, so a test sees what the finished run really wrote. The help and
// version test at the end uses no database.
class PdfCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.katalog();
        benutzer = f.benutzer({{QStringLiteral("name"), QStringLiteral("mhuber")}});
        erste = f.gemeinde({{QStringLiteral("name"), QStringLiteral("St. Martin")}});
        zweite = f.gemeinde({{QStringLiteral("name"), QStringLiteral("Maria-Hilf")}});
        // Exists in the database but gets no service below, so it can be told apart from an id
        // that is unknown altogether.
        ohneDienste = f.gemeinde({{QStringLiteral("name"), QStringLiteral("Leer")}});
        f.dienst(benutzer, erste, 1, BerichtFixture::zeit(2024, 6, 2), BerichtFixture::zeit(2024, 6, 2, 11));
        f.dienst(benutzer, zweite, 5, BerichtFixture::zeit(2024, 7, 2), BerichtFixture::zeit(2024, 7, 2, 11));
        // Only the path is set here. No file exists until a run writes it, which the refusal tests
        // rely on.
        ausgabe = QDir(f.plattform().documentsPath()).filePath(QStringLiteral("aus.pdf"));
    }

    // Positions matter to callers: index 2 is the database path, 4 the user id, 6 the employer
    // list, and 7 and 8 are --out with its value. ausgabe is read at the time of the call, so a
    // test that changes it must do so first.
    QStringList argumente(const QString& gemeinden, const QStringList& mehr = {}) const
    {
        return QStringList{QStringLiteral("pdf"),
                           QStringLiteral("--db"),
                           f.datenbankPfad(),
                           QStringLiteral("--benutzer"),
                           QString::number(benutzer),
                           QStringLiteral("--gemeinde"),
                           gemeinden,
                           QStringLiteral("--out"),
                           ausgabe} +
               mehr;
    }

    BerichtFixture f;
    qint64 benutzer = 0, erste = 0, zweite = 0, ohneDienste = 0;
    QString ausgabe;
};

TEST_F(PdfCommandTest, WritesOneFormPerEmployerInTheScreensOrder)
{
    // The ids are passed in reverse order of creation, yet St. Martin is expected first. Neither
    // the order of the arguments nor the alphabet would give that result.
    const Lauf lauf = starte(argumente(QStringLiteral("%1,%2").arg(zweite).arg(erste),
                                       {QStringLiteral("--von"), QStringLiteral("2024-06-01T00:00")}));
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(lauf.aus.trimmed(),
              QStringLiteral("PDF-Datei in ") + ausgabe + QStringLiteral(" gespeichert."));
    const QStringList formulare = PdfLeser::ausDatei(ausgabe).formulare();
    // Must stop the test on failure, because the lines below index both entries.
    ASSERT_EQ(formulare.size(), 2);
    EXPECT_TRUE(formulare[0].contains(QStringLiteral("St. Martin")));
    EXPECT_TRUE(formulare[1].contains(QStringLiteral("Maria-Hilf")));
    EXPECT_TRUE(formulare[0].contains(QStringLiteral("in der Zeit vom 1.6.2024 bis")));
}

TEST_F(PdfCommandTest, RefusesWithOneLineAndWritesNothing)
{
    const QString fremd = QDir(f.plattform().documentsPath()).filePath(QStringLiteral("fremd.db"));
    QFile keineDatenbank(QDir(f.plattform().documentsPath()).filePath(QStringLiteral("text.db")));
    ASSERT_TRUE(keineDatenbank.open(QIODevice::WriteOnly));
    // 4096 bytes of x lack the header string that every non-empty SQLite file begins with, so the
    // file exists and is readable but is no database.
    keineDatenbank.write(QByteArray(4096, 'x'));
    // Flushes the buffered bytes before another process opens the file.
    keineDatenbank.close();

    auto mitDb = [this](const QString& db) {
        QStringList a = argumente(QString::number(erste));
        a[2] = db;
        return a;
    };
    // Each case starts from a valid call and spoils one thing. mid(0, 7) keeps indexes 0 to 6 and
    // so drops --out together with its path.
    const struct {
        const char* name;
        QStringList argumente;
    } faelle[] = {
        {"missing --out", argumente(QString::number(erste)).mid(0, 7)},
        {"unknown user",
         [&] {
             QStringList a = argumente(QString::number(erste));
             a[4] = QStringLiteral("999");
             return a;
         }()},
        {"unknown employer", argumente(QStringLiteral("999"))},
        {"employer without services of the user", argumente(QString::number(ohneDienste))},
        {"missing database", mitDb(fremd)},
        {"file that is no database", mitDb(keineDatenbank.fileName())},
        {"end before start",
         argumente(QString::number(erste), {QStringLiteral("--von"), QStringLiteral("2024-06-02T00:00"),
                                            QStringLiteral("--bis"), QStringLiteral("2024-06-01T00:00")})},
    };
    for (const auto& fall : faelle) {
        const Lauf lauf = starte(fall.argumente);
        EXPECT_EQ(lauf.code, 2) << fall.name;
        // No newline after trimming means at most one line. Empty output would pass as well, hence
        // the separate check for emptiness.
        EXPECT_EQ(lauf.fehler.trimmed().count(QLatin1Char('\n')), 0)
            << fall.name << ": " << lauf.fehler.toStdString();
        EXPECT_FALSE(lauf.fehler.trimmed().isEmpty()) << fall.name;
        // All cases share this path, so a file written by one would also fail the cases after it.
        EXPECT_FALSE(QFileInfo::exists(ausgabe)) << fall.name;
    }
    // SQLite creates a missing file when opened with its usual flags, so this needs a check of its
    // own.
    EXPECT_FALSE(QFileInfo::exists(fremd)) << "a missing database must not be created";
}

TEST_F(PdfCommandTest, AnUnwritableTargetLeavesNoFile)
{
    ausgabe = QDir(f.plattform().documentsPath()).filePath(QStringLiteral("fehlt/aus.pdf"));
    const Lauf lauf = starte(argumente(QString::number(erste)));
    EXPECT_EQ(lauf.code, 2);
    EXPECT_TRUE(lauf.fehler.startsWith(QStringLiteral("Es wurde nichts geschrieben: Den Ordner „")))
        << lauf.fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ausgabe));
}

// A written report marks its services as submitted in the database, as
// the screens do; --ohne-vermerk leaves the file alone, --nur-offene
// leaves out what a PDF took before.
TEST_F(PdfCommandTest, MarksWhatItWroteUnlessToldNotTo)
{
    const QString beide = QStringLiteral("%1,%2").arg(erste).arg(zweite);
    // Opens the database anew for each count, so it sees what the last run stored. The statement
    // must name its result n.
    const auto anzahl = [&](const char* sql) {
        return Database::openReadOnly(f.datenbankPfad()).query(QLatin1String(sql)).value(0)["n"].toInt();
    };

    // Comparing all bytes catches any change to the file, not just new rows in the two tables. It
    // has to come before the first run that marks.
    const QByteArray vorher = lies(f.datenbankPfad());
    ASSERT_EQ(starte(argumente(beide, {QStringLiteral("--ohne-vermerk")})).code, 0);
    EXPECT_EQ(lies(f.datenbankPfad()), vorher);

    Lauf lauf = starte(argumente(beide));
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(lauf.aus.trimmed(),
              QStringLiteral("PDF-Datei in ") + ausgabe + QStringLiteral(" gespeichert."));
    EXPECT_EQ(anzahl("SELECT COUNT(*) AS n FROM AbgerechneterDienst"), 2);
    EXPECT_EQ(Database::openReadOnly(f.datenbankPfad())
                  .query(QStringLiteral("SELECT art || ' ' || datei AS n FROM Abrechnung"))
                  .value(0)["n"]
                  .toText(),
              QStringLiteral("PDF ") + ausgabe);

    // Both services were in a PDF: the next one with --nur-offene counts none, and marks none.
    ASSERT_EQ(starte(argumente(beide, {QStringLiteral("--nur-offene")})).code, 0);
    // Both employers still get a form, although no open service is left for either.
    const QStringList formulare = PdfLeser::ausDatei(ausgabe).formulare();
    ASSERT_EQ(formulare.size(), 2);
    for (const QString& formular : formulare)
        EXPECT_FALSE(formular.contains(QRegularExpression(QStringLiteral("\\*\\s+1\\s"))))
            << formular.toStdString();
    // Still the one row of the marking run: neither --ohne-vermerk nor the run with nothing open
    // added another.
    EXPECT_EQ(anzahl("SELECT COUNT(*) AS n FROM Abrechnung"), 1);

    // A file SQLite opens for reading only (write version 3): the report, and a line that the mark is
    // missing.
    {
        // Byte 18 of the SQLite header is the write version. A value above 2 makes the file
        // read-only while the read version at byte 19 stays valid. The block closes the file
        // before the next run starts.
        QFile datei(f.datenbankPfad());
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite) && datei.seek(18) &&
                    datei.write(QByteArray(1, char(3))) == 1);
    }
    // Without this, the PDF of the previous run would satisfy the size check below.
    QFile::remove(ausgabe);
    lauf = starte(argumente(beide));
    // The report itself succeeded, so a mark that could not be stored does not change the exit
    // code.
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    EXPECT_TRUE(QFileInfo(ausgabe).size() > 0);
    EXPECT_TRUE(
        lauf.aus.contains(QStringLiteral("gespeichert. Der Vermerk „abgerechnet“ wurde nicht gespeichert: "
                                         "Die Datei oder ihr Ordner ist schreibgeschützt")))
        << lauf.aus.toStdString();
}

// A file of an older version gains the tables of what was submitted, as at
// the program's start, and its report is marked.
TEST_F(PdfCommandTest, AnOlderFileGainsTheTablesAndIsMarked)
{
    f.ausfuehren(QStringLiteral("DROP TABLE AbgerechneterDienst; DROP TABLE Abrechnung"));
    const Lauf lauf = starte(argumente(QString::number(erste)));
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    // One row, since only the first employer was exported and it has one service. The query needs
    // the dropped table to be there again.
    EXPECT_EQ(Database::openReadOnly(f.datenbankPfad())
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM AbgerechneterDienst"))
                  .value(0)["n"]
                  .toInt(),
              1);
}

TEST(ExportCommandTest, AnswersHelpAndVersionAndNamesEveryCommand)
{
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const Lauf lauf = starte({option});
        EXPECT_EQ(lauf.code, 0) << option.toStdString();
        EXPECT_EQ(lauf.aus, QStringLiteral("tavikdienste-export (Tavik-Dienste 1.1.0)\n"));
    }
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Lauf lauf = starte({option});
        EXPECT_EQ(lauf.code, 0) << option.toStdString();
        EXPECT_TRUE(lauf.fehler.isEmpty());
        // The leading newline and two spaces tie a name to the start of an indented help line, so
        // a mention within a sentence does not count.
        for (const char* befehl : {"\n  pdf ", "\n  xlsx ", "--db DATEI", "--out DATEI", "Rückgabewert: 0",
                                   "\n  --nur-offene ", "\n  --ohne-vermerk ", "\n  --dienste "})
            EXPECT_TRUE(lauf.aus.contains(QString::fromUtf8(befehl))) << befehl;
    }
    // Beside a command it is an unknown option, not a help request.
    EXPECT_EQ(starte({QStringLiteral("pdf"), QStringLiteral("--help")}).code, 2);
}

} // namespace
