/*
 * Runs a table of cases in which a choice of employer ids becomes one tick per employer row, and
 * the first id without a row is reported apart.
 */
#include "berichte/gemeinde_auswahl.h"

#include <gtest/gtest.h>

namespace {

ResultRows gemeinden(const QList<qint64>& ids)
{
    // Built once and shared by the rows, which need only their id column.
    static const auto spalten =
        std::make_shared<const QStringList>(QStringList{QStringLiteral("gemeinde_id")});
    ResultRows zeilen;
    for (const qint64 id : ids)
        zeilen.append(ResultRow(spalten, {SqlValue(id)}));
    return zeilen;
}

TEST(GemeindeAuswahlTest, TicksFollowTheEmployerRowsAndTheFirstUnknownIdIsNamed)
{
    // Ticks keep the order of the rows: 4, 2, 9 with ids 9, 4 gives true, false, true. Ids 2, 7, 8
    // still tick row 2 and report 7.
    const struct {
        const char* name;
        QList<qint64> zeilen;
        QList<qint64> ids;
        QList<bool> haken;
        std::optional<qint64> unbekannt;
    } faelle[] = {
        {"ids in another order than the rows", {4, 2, 9}, {9, 4}, {true, false, true}, std::nullopt},
        {"every row", {4, 2}, {2, 4}, {true, true}, std::nullopt},
        {"first unknown id in the given order", {4, 2}, {2, 7, 8}, {false, true}, 7},
        {"no rows at all", {}, {3}, {}, 3},
    };
    for (const auto& fall : faelle) {
        const GemeindeAuswahl auswahl = GemeindeAuswahl::nachIds(gemeinden(fall.zeilen), fall.ids);
        EXPECT_EQ(auswahl.haken, fall.haken) << fall.name;
        EXPECT_EQ(auswahl.unbekannt, fall.unbekannt) << fall.name;
    }
}

} // namespace
