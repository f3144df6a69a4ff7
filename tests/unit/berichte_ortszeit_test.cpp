#include "berichte/ortszeit.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The day as each service time was converted before: on its own, through
// the C library's local time (the tests run with TZ=Europe/Berlin).
QDate bisher(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}

qint64 utc(int jahr, int monat, int tag, int stunde, int minute)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute), QTimeZone::utc()).toMSecsSinceEpoch();
}

TEST(Ortszeit, AgreesMinuteByMinuteAroundTheClockChangesAndTheTurnOfTheYear)
{
    const Ortszeit ortszeit;
    const struct {
        const char* wann;
        qint64 von;
    } faelle[] = {
        {"Sommerzeit 31.3.2024", utc(2024, 3, 30, 20, 0)},
        {"Winterzeit 27.10.2024", utc(2024, 10, 26, 20, 0)},
        {"Silvester 2023", utc(2023, 12, 31, 20, 0)},
        {"Silvester 2024", utc(2024, 12, 31, 20, 0)},
    };
    for (const auto& fall : faelle) {
        for (qint64 ms = fall.von; ms < fall.von + 10 * 3600000LL; ms += 60000) {
            ASSERT_EQ(ortszeit.tag(ms), bisher(ms)) << fall.wann << " " << ms;
            ASSERT_EQ(ortszeit.tag(ms - 1), bisher(ms - 1)) << fall.wann << " " << ms - 1;
        }
    }
    // The local midnights themselves: CET is UTC+1, CEST UTC+2.
    EXPECT_EQ(ortszeit.tag(utc(2024, 3, 30, 23, 0)), QDate(2024, 3, 31));
    EXPECT_EQ(ortszeit.tag(utc(2024, 3, 30, 23, 0) - 1), QDate(2024, 3, 30));
    EXPECT_EQ(ortszeit.tag(utc(2024, 10, 26, 22, 0)), QDate(2024, 10, 27));
    EXPECT_EQ(ortszeit.tag(utc(2024, 10, 27, 22, 59)), QDate(2024, 10, 27));
    EXPECT_EQ(ortszeit.tag(utc(2024, 10, 27, 23, 0)), QDate(2024, 10, 28));
    EXPECT_EQ(ortszeit.tag(utc(2023, 12, 31, 23, 0)), QDate(2024, 1, 1));
    EXPECT_EQ(ortszeit.tag(utc(2023, 12, 31, 23, 0) - 1), QDate(2023, 12, 31));
}

// One object for a whole report: times in any order, across many years and
// both directions, never take a day from an earlier time's span.
TEST(Ortszeit, OneObjectServesTimesInAnyOrder)
{
    const Ortszeit ortszeit;
    QRandomGenerator zufall(20241027);
    const qint64 von = utc(1900, 1, 1, 0, 0);
    const qint64 bis = utc(2100, 1, 1, 0, 0);
    for (int i = 0; i < 20000; ++i) {
        const qint64 ms = von + qint64(zufall.bounded(quint64(bis - von)));
        ASSERT_EQ(ortszeit.tag(ms), bisher(ms)) << ms;
    }
    for (const qint64 ms : {qint64(0), qint64(-1), utc(1, 1, 1, 12, 0), utc(9999, 12, 31, 23, 30)})
        EXPECT_EQ(ortszeit.tag(ms), bisher(ms)) << ms;
}

TEST(Ortszeit, AZoneWithoutTransitionsKeepsItsOffset)
{
    const Ortszeit tokio(QTimeZone("Asia/Tokyo"));
    EXPECT_EQ(tokio.tag(utc(2024, 3, 30, 14, 59)), QDate(2024, 3, 30));
    EXPECT_EQ(tokio.tag(utc(2024, 3, 30, 15, 0)), QDate(2024, 3, 31));
    const Ortszeit weltzeit(QTimeZone::utc());
    EXPECT_EQ(weltzeit.tag(utc(2024, 12, 31, 23, 59)), QDate(2024, 12, 31));
    EXPECT_EQ(weltzeit.tag(-1), QDate(1969, 12, 31));
}

} // namespace
