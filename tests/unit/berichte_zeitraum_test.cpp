/*
 * Table-driven checks of what stands behind a report's period: whether a start and an end fit
 * together, which bounds a choice such as last month gives for a certain day, and how a period
 * reads in a file name. The periods that ExportZeitraum makes are the input of the file name cases
 * too, so a change to its month bounds or its text shows up in both places. A missing bound is an
 * empty optional throughout and means open on that side.
 */
#include "berichte/datei_vorschlag.h"
#include "berichte/export_zeitraum.h"
#include "berichte/zeitraum_gueltig.h"

#include <gtest/gtest.h>

namespace {

TEST(ZeitraumGueltigTest, OnlyAnEndBeforeTheStartIsRefused)
{
    // At 23:00, a minute less is still the same day, so the row that ends at 22:59 is refused only
    // if the time of day is compared and not just the date.
    const QDateTime t = QDateTime(QDate(2024, 12, 31), QTime(23, 0));
    const std::optional<QDateTime> keiner;
    const struct {
        const char* name;
        std::optional<QDateTime> start;
        std::optional<QDateTime> ende;
        bool gueltig;
    } faelle[] = {
        {"no bounds", keiner, keiner, true},
        {"start only", t, keiner, true},
        {"end only", keiner, t, true},
        {"equal bounds", t, t, true},
        {"end after start", t, t.addSecs(60), true},
        {"end a minute before start", t, t.addSecs(-60), false},
        {"end a year before start", t, t.addYears(-1), false},
        // An unset picker yields an invalid date-time: it does not restrict.
        {"invalid end", t, QDateTime(), true},
        {"invalid start", QDateTime(), t, true},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(zeitraumGueltig(fall.start, fall.ende), fall.gueltig) << fall.name;
}

} // namespace

QDateTime um(int j, int m, int t, int h = 0, int min = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, min));
}

// Today is handed in as a value, so the expected bounds do not depend on when the tests run.
TEST(ExportZeitraumTest, TheChoicesCoverWholeMonthsQuartersAndYears)
{
    // The upper bound is the last millisecond of the period. Month, quarter and year all end here
    // when today is 4 January 2027.
    const QDateTime letzterMoment(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
    // The days are chosen at the edges. From 31 March 2028 the month before has no 31st and must
    // still run from the 1st to the 29th of February. 30 June 2027 lies in the second quarter, so
    // the last quarter is January to March, while from January it falls into the year before.
    const struct {
        const char* name;
        ExportZeitraum::Wahl wahl;
        QDate heute;
        QDateTime ab;
        QDateTime bis;
    } faelle[] = {
        {"last month across New Year",
         ExportZeitraum::Wahl::LetzterMonat,
         {2027, 1, 4},
         um(2026, 12, 1),
         letzterMoment},
        {"last month of a leap February",
         ExportZeitraum::Wahl::LetzterMonat,
         {2028, 3, 31},
         um(2028, 2, 1),
         QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59, 999))},
        {"this month",
         ExportZeitraum::Wahl::DieserMonat,
         {2027, 1, 4},
         um(2027, 1, 1),
         QDateTime(QDate(2027, 1, 31), QTime(23, 59, 59, 999))},
        {"last quarter from January",
         ExportZeitraum::Wahl::LetztesQuartal,
         {2027, 1, 4},
         um(2026, 10, 1),
         letzterMoment},
        {"last quarter from June",
         ExportZeitraum::Wahl::LetztesQuartal,
         {2027, 6, 30},
         um(2027, 1, 1),
         QDateTime(QDate(2027, 3, 31), QTime(23, 59, 59, 999))},
        {"last year", ExportZeitraum::Wahl::LetztesJahr, {2027, 1, 4}, um(2026, 1, 1), letzterMoment},
    };
    for (const auto& fall : faelle) {
        const ExportZeitraum z = ExportZeitraum::fuer(fall.wahl, fall.heute);
        EXPECT_EQ(z.ab, fall.ab) << fall.name;
        EXPECT_EQ(z.bis, fall.bis) << fall.name;
    }
}

// The file text and the single month are separate answers: 5 to 20 December is no whole month and
// is written with both days, yet it still lies in one month, given as that month's first day.
TEST(ExportZeitraumTest, PeriodsAreNamedForFilesAndMonths)
{
    const std::optional<QDateTime> offen;
    // An end at 23:59 completes the month and gives "2026-12". An end at 00:00 on the 31st leaves
    // the last day out, so both days are written. When the end lies before the start, the text
    // keeps the given order but there is no single month, even with both days in December.
    const struct {
        const char* name;
        ExportZeitraum z;
        QString datei;
        std::optional<QDate> monat;
    } faelle[] = {
        {"a whole month", ExportZeitraum::monat(2026, 12), "2026-12", QDate(2026, 12, 1)},
        {"a whole month typed to the minute",
         {um(2026, 12, 1), um(2026, 12, 31, 23, 59)},
         "2026-12",
         QDate(2026, 12, 1)},
        {"part of a month",
         {um(2026, 12, 5), um(2026, 12, 20, 18)},
         "2026-12-05 bis 2026-12-20",
         QDate(2026, 12, 1)},
        {"a month ending at its last midnight",
         {um(2026, 12, 1), um(2026, 12, 31)},
         "2026-12-01 bis 2026-12-31",
         QDate(2026, 12, 1)},
        {"a whole quarter", ExportZeitraum::fuer(ExportZeitraum::Wahl::LetztesQuartal, {2027, 1, 4}),
         "2026-Q4", std::nullopt},
        {"a whole year", ExportZeitraum::fuer(ExportZeitraum::Wahl::LetztesJahr, {2027, 1, 4}), "2026",
         std::nullopt},
        {"across two months",
         {um(2026, 11, 15), um(2026, 12, 15)},
         "2026-11-15 bis 2026-12-15",
         std::nullopt},
        {"the same month of another year",
         {um(2025, 12, 1), um(2026, 12, 31)},
         "2025-12-01 bis 2026-12-31",
         std::nullopt},
        {"an end before the start",
         {um(2026, 12, 20), um(2026, 12, 5)},
         "2026-12-20 bis 2026-12-05",
         std::nullopt},
        {"from a day on", {um(2026, 12, 5), offen}, "ab 2026-12-05", std::nullopt},
        {"up to a day", {offen, um(2026, 12, 5)}, "bis 2026-12-05", std::nullopt},
        {"no bounds", {offen, offen}, "", std::nullopt},
    };
    for (const auto& fall : faelle) {
        // Both sides are compared as std::string because GoogleTest prints that as readable text
        // when a case fails.
        EXPECT_EQ(fall.z.dateiText().toStdString(), fall.datei.toStdString()) << fall.name;
        EXPECT_EQ(fall.z.einMonat(), fall.monat) << fall.name;
    }
}

TEST(DateiVorschlagTest, NamesPeriodAndASingleEmployerInASafeName)
{
    const ExportZeitraum dezember = ExportZeitraum::monat(2026, 12);
    // Each refused character becomes one underscore, so "Mitte": with its two quotes and the colon
    // turns into _Mitte__, while dots and blanks inside the name stay. Blanks and dots are dropped
    // at the ends only. If nothing is left, as with " . ", the name part goes together with its
    // separating blank.
    const struct {
        const char* name;
        QString wort;
        ExportZeitraum z;
        QStringList gemeinden;
        QString endung;
        QString erwartet;
    } faelle[] = {
        {"one employer", "Mitteilung", dezember, {"St. Marien"}, ".pdf", "Mitteilung 2026-12 St. Marien.pdf"},
        {"two employers are not named",
         "Abrechnung",
         dezember,
         {"St. Marien", "St. Georg"},
         ".xlsx",
         "Abrechnung 2026-12.xlsx"},
        {"no period", "Abrechnung", {}, {"St. Georg"}, ".xlsx", "Abrechnung St. Georg.xlsx"},
        {"characters a file system refuses",
         "Mitteilung",
         dezember,
         {"Ev./Kath. \"Mitte\": A|B? <1>*\\"},
         ".pdf",
         "Mitteilung 2026-12 Ev._Kath. _Mitte__ A_B_ _1___.pdf"},
        {"blanks and dots at the ends, a line break",
         "Mitteilung",
         dezember,
         {" ..St.\nMarien.. "},
         ".pdf",
         "Mitteilung 2026-12 St._Marien.pdf"},
        {"only what is refused at the ends",
         "Mitteilung",
         dezember,
         {" . "},
         ".pdf",
         "Mitteilung 2026-12.pdf"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(DateiVorschlag::fuer(fall.wort, fall.z, fall.gemeinden, fall.endung).toStdString(),
                  fall.erwartet.toStdString())
            << fall.name;
    // A long employer name is cut to 80 characters, well below the 255 that common file systems
    // allow for one name.
    EXPECT_EQ(DateiVorschlag::bereinigt(QString(300, QLatin1Char('x'))).size(), 80);
}
