/*
 * Runs pairs of start and end through the check for a report's period and compares the verdicts.
 */
#include "berichte/zeitraum_gueltig.h"

#include <gtest/gtest.h>

namespace {

TEST(ZeitraumGueltigTest, OnlyAnEndBeforeTheStartIsRefused)
{
    const QDateTime t = QDateTime(QDate(2024, 12, 31), QTime(23, 0));
    const std::optional<QDateTime> keiner;
    // Equal bounds pass, while 23:00 to 22:59 on the same day is refused. A bound that is absent
    // or invalid leaves its side open, so no comparison can fail there.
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
