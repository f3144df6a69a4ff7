/*
 * Checks that GemeindeAuswahl::nachIds turns a list of wanted ids into one tick per employer row,
 * in row order, and reports the first id that matches no row.
 */
#include "berichte/gemeinde_auswahl.h"

#include <gtest/gtest.h>

namespace {

QList<BerichtGemeinde> gemeinden(const QList<qint64>& ids)
{
    QList<BerichtGemeinde> gemeinden;
    for (const qint64 id : ids) {
        BerichtGemeinde gemeinde;
        gemeinde.gemeindeId = id;
        gemeinden.append(gemeinde);
    }
    return gemeinden;
}

TEST(GemeindeAuswahlTest, TicksFollowTheEmployerRowsAndTheFirstUnknownIdIsNamed)
{
    // For the rows 4, 2 and the ids 2, 7, 8 only the second row is ticked and 7 is reported, not
    // 8: an unknown id does not cost the known ones their tick.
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
