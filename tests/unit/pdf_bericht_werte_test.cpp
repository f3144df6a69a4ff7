/*
 * Checks how factors and dates become text for the report, and how the minimum factor is placed in
 * its SQL statement. The factor is written into the statement as text, so its decimal form has to
 * be valid SQL.
 */
#include "bausteine/datum_text.h"
#include "daten/bericht_anweisungen.h"
#include "daten/dezimal_text.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(PdfBerichtWerteTest, FactorsAreWrittenAsTheShortestDecimalWithAPoint)
{
    // No exponent appears even for 1e-7 or 1e21, whole numbers keep one place, and -0.0 loses its
    // sign. 2.1 - 1.5 needs all 16 digits to read back as the same double.
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {1.5, "1.5"},
        {2.0, "2.0"},
        {0.25, "0.25"},
        {0.1, "0.1"},
        {-0.0, "0.0"},
        {1e-7, "0.0000001"},
        {1e21, "1000000000000000000000.0"},
        {2.1 - 1.5, "0.6000000000000001"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(kuerzesteDezimalzahl(fall.wert), QString::fromLatin1(fall.text)) << fall.text;
}

TEST(PdfBerichtWerteTest, DatesUseTheGermanShortSkeleton)
{
    // Day, month and year are not padded with zeros, and an invalid date gives an empty text.
    EXPECT_EQ(DatumText::yMd(QDate(2024, 9, 3)), QStringLiteral("3.9.2024"));
    EXPECT_EQ(DatumText::yMd(QDate(2024, 12, 24)), QStringLiteral("24.12.2024"));
    EXPECT_EQ(DatumText::yMd(QDate(500, 3, 1)), QStringLiteral("1.3.500"));
    EXPECT_EQ(DatumText::yMd(QDate(1, 1, 1)), QStringLiteral("1.1.1"));
    EXPECT_EQ(DatumText::yMd(QDate()), QString());
    // Skeletons with names go on through ICU's formatter.
    EXPECT_EQ(DatumText::skeleton(QDate(2025, 3, 15), QStringLiteral("yMMMMd")),
              QStringLiteral("15. März 2025"));
    EXPECT_EQ(DatumText::skeleton(QDate(2024, 1, 15), QStringLiteral("yMMMEd")),
              QStringLiteral("Mo., 15. Jan. 2024"));
}

TEST(PdfBerichtWerteTest, TheMinimumFactorReachesTheStatementAsANumberOrNull)
{
    // In SQL a comparison with NULL is never true, so without a usable minimum the condition lets
    // no row through.
    EXPECT_TRUE(
        BerichtAnweisungen::mehrdauer({7, 3}, 1.5).contains(QStringLiteral("AND e.stundenFaktor > 1.5\n")));
    // Without a group-D rate, and for a factor that is no number, the comparison is with NULL.
    for (const std::optional<double> minimum :
         {std::optional<double>(), std::optional<double>(std::numeric_limits<double>::quiet_NaN())})
        EXPECT_TRUE(BerichtAnweisungen::mehrdauer({7, 3}, minimum)
                        .contains(QStringLiteral("AND e.stundenFaktor > NULL\n")));
}

} // namespace
