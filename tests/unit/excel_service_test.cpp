/*
 * The tests run the export of service statements against a real database file and a fake platform
 * that supplies the paths and answers the save dialog. The fixture loads the user and the
 * employers through ExcelExportDaten, and ExcelService then takes them with the ticked employers
 * and a period, asks for a file name and writes the workbook. Success and cancelling come back as
 * a message, failures as a thrown Fehler. The last test checks the period conditions and the SQL
 * text they are put into.
 */
#include "daten/bericht_anweisungen.h"
#include "daten/zeitraum_bedingung.h"
#include "datenbank/database.h"
#include "excel_export/excel_export_daten.h"
#include "excel_export/excel_service.h"
#include "excel_export/organistenabrechnung.h"
#include "fake_platform.h"
#include "fehler/fehler.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A user with services at two employers, a second user with none.
class ExcelServiceTest : public ::testing::Test {
protected:
    // Runs before each test, so every test has its own rows and may change them. The schema has to
    // exist before the inserts, and the inserts before loading, because benutzer and gemeinden are
    // copies in memory that do not follow later changes in the database.
    void SetUp() override
    {
        platform.createSchema();
        Database db = Database::open(platform.databasePath());
        // The two services start at 9:00 UTC on 10 and 11 March 2024 and last an hour each.
        // Employer 3 has no service and user 2 has no hourly rate, which gives the empty cases
        // their data.
        db.executeScript(QStringLiteral(
            "INSERT INTO Benutzer (benutzer_id, name, strasse, ort, pruefung, stundenSatz) "
            "VALUES (1, 'Anna', 'Weg 1', 'Tavik', 'C-Prüfung', 20.0), (2, 'Bert', '', '', '', NULL);"
            "INSERT INTO Gemeinde (gemeinde_id, name, vereinbarung) "
            "VALUES (1, 'St. Peter', 'pauschal'), (2, 'Maria-Hilf', ''), (3, 'Leer', '');"
            "INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, stundenFaktor, "
            "entgeltDefault) VALUES (1, 'A', 'Hauptgottesdienst', 3.0, 0);"
            "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, km) "
            "VALUES (1, 1, 1, 1710061200000, 1710064800000, '12,5'),"
            "       (1, 2, 1, 1710147600000, 1710151200000, '');"));
        const ExcelExportDaten daten(platform.databasePath(), 1);
        benutzer = daten.getBenutzerData().value();
        gemeinden = daten.getGemeindeData();
    }

    // The ticks belong to the employers by position, so {true, false} exports only St. Peter. The
    // two empty arguments leave the period open at both ends.
    QString speichere(const QList<bool>& auswahl)
    {
        return ExcelService::saveToExcel(nullptr, benutzer, gemeinden, auswahl, {}, {});
    }

    QString ziel(const QString& name) const { return QDir(platform.documentsPath()).filePath(name); }

    FakePlatform platform;
    Benutzer benutzer;
    QList<BerichtGemeinde> gemeinden;
};

TEST_F(ExcelServiceTest, LoadsWhatTheExportScreenLists)
{
    EXPECT_EQ(benutzer.name, QStringLiteral("Anna"));
    EXPECT_EQ(benutzer.stundensatz, 20.0);
    // Only employers with services of this user, with what the sheets show.
    ASSERT_EQ(gemeinden.size(), 2);
    EXPECT_EQ(gemeinden[0].name, QStringLiteral("St. Peter"));
    EXPECT_EQ(gemeinden[0].vereinbarung, QStringLiteral("pauschal"));
    EXPECT_EQ(gemeinden[1].gemeindeId, 2);
    EXPECT_TRUE(ExcelExportDaten(platform.databasePath(), 1).getData());

    const ExcelExportDaten bert(platform.databasePath(), 2);
    ASSERT_TRUE(bert.getBenutzerData());
    // NULL in the database must arrive as a missing rate, not as 0.
    EXPECT_EQ(bert.getBenutzerData()->stundensatz, std::nullopt);
    EXPECT_TRUE(bert.getGemeindeData().isEmpty());
    // Bert exists but has no employer with services, and that alone makes getData report false.
    EXPECT_FALSE(bert.getData());
    // No user has the number 9, so there is nothing to return.
    EXPECT_FALSE(ExcelExportDaten(platform.databasePath(), 9).getBenutzerData());
}

TEST_F(ExcelServiceTest, SavesWhereTheDialogSays)
{
    // The answer has to be set before saving, since the fake dialog returns it as soon as it is
    // asked.
    platform.saveFileDialog().setNextFileName(ziel(QStringLiteral("abrechnung.xlsx")));
    EXPECT_EQ(speichere({true, true}),
              QStringLiteral("Excel-Datei nach %1 gespeichert.")
                  .arg(QDir::toNativeSeparators(ziel(QStringLiteral("abrechnung.xlsx")))));
    EXPECT_EQ(platform.saveFileDialog().lastTitle, QStringLiteral("Dateinamen auswählen:"));
    EXPECT_EQ(platform.saveFileDialog().lastProposedName, QStringLiteral("tavik_dienst.xlsx"));
    QFile datei(ziel(QStringLiteral("abrechnung.xlsx")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.read(2) == "PK"); // an xlsx file is a zip archive
}

TEST_F(ExcelServiceTest, CancelledDialogWritesNothing)
{
    // No file name was set here, and the fake dialog then answers like a cancelled one.
    EXPECT_EQ(speichere({true, false}), QStringLiteral("Abbruch."));
    EXPECT_EQ(platform.saveFileDialog().asked, 1);
    EXPECT_EQ(QDir(platform.documentsPath()).entryList({QStringLiteral("*.xlsx")}), QStringList());
}

TEST_F(ExcelServiceTest, FailuresThrowTheirKindAndLeaveNoFile)
{
    // The file cannot be written: the folder does not exist.
    const QString ohneOrdner = ziel(QStringLiteral("fehlt/abrechnung.xlsx"));
    platform.saveFileDialog().setNextFileName(ohneOrdner);
    try {
        speichere({true, true});
        // Reached only if nothing was thrown. The failure is recorded without leaving the test, so
        // the later cases still run.
        ADD_FAILURE() << "no error";
    } catch (const Fehler& e) {
        // The kind is checked as well as the detail, which has to begin with the path that could
        // not be written.
        EXPECT_EQ(e.art(), Fehler::Art::Fehlt);
        EXPECT_TRUE(e.detail().startsWith(ohneOrdner)) << e.what();
    }
    EXPECT_FALSE(QFile::exists(ohneOrdner));

    // Nothing ticked: no workbook and no dialog.
    try {
        speichere({false, false});
        ADD_FAILURE() << "no error";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.meldung(), QStringLiteral("Es wurde kein Dienstgeber ausgewählt."));
    }

    // An end before the start: no empty sheets that look like a statement.
    const QDateTime ab = QDateTime::fromMSecsSinceEpoch(1710061200000);
    // The end lies 60 seconds before the start; both employers are ticked, so only the period can
    // be the reason for the error.
    try {
        ExcelService::saveToExcel(nullptr, benutzer, gemeinden, {true, true}, ZeitraumBedingung::ab(ab),
                                  ZeitraumBedingung::bis(ab.addSecs(-60)));
        ADD_FAILURE() << "no error";
    } catch (const Fehler& e) {
        EXPECT_TRUE(e.meldung().startsWith(QStringLiteral("Der Zeitraum ist ungültig"))) << e.what();
    }
    // Still the one question from the missing folder: neither the empty selection nor the reversed
    // period got as far as the dialog.
    EXPECT_EQ(platform.saveFileDialog().asked, 1);

    // The database cannot be read: the dialog is not even asked.
    Database::open(platform.databasePath()).executeScript(QStringLiteral("DROP TABLE Dienste;"));
    // The user and employers are already in memory, so the missing table shows up only when the
    // services are read. A usable name is set so that a dialog asked too early would be noticed by
    // the count and perhaps by a file.
    platform.saveFileDialog().setNextFileName(ziel(QStringLiteral("nie.xlsx")));
    EXPECT_THROW(speichere({true, true}), Fehler);
    EXPECT_EQ(platform.saveFileDialog().asked, 1);
    EXPECT_FALSE(QFile::exists(ziel(QStringLiteral("nie.xlsx"))));
}

TEST(ZeitraumBedingungTest, OnlyTheBoundInMillisecondsReachesTheStatement)
{
    const QDateTime zeit = QDateTime::fromMSecsSinceEpoch(1710061200123);
    // The text starts with AND because it is appended to an existing condition. The last three
    // digits, 123, show that the milliseconds are not cut off.
    EXPECT_EQ(ZeitraumBedingung::ab(zeit).text(), QStringLiteral("AND datum_von >= 1710061200123"));
    // Both bounds test the start: a service belongs to the period it starts in.
    EXPECT_EQ(ZeitraumBedingung::bis(zeit).text(), QStringLiteral("AND datum_von <= 1710061200123"));
    EXPECT_EQ(ZeitraumBedingung::ab(std::nullopt).text(), QString());
    // An invalid QDateTime counts as no bound, just like an empty optional or a default-made
    // condition.
    EXPECT_EQ(ZeitraumBedingung::bis(QDateTime()).text(), QString());
    EXPECT_EQ(ZeitraumBedingung().text(), QString());

    // The user number comes first and the employer number second; 7 and 9 differ so that a swap
    // would fail below. With no upper bound, only a blank follows the lower one.
    const QString statement =
        BerichtAnweisungen::blatt({7, 9, ZeitraumBedingung::ab(zeit), ZeitraumBedingung::bis(std::nullopt)});
    EXPECT_TRUE(statement.contains(
        QStringLiteral("AND d.gemeinde_id = g.gemeinde_id AND datum_von >= 1710061200123 \n")));
    EXPECT_TRUE(
        statement.contains(QStringLiteral("WHERE b.benutzer_id = 7\n              AND d.gemeinde_id = 9\n")));
}

} // namespace
