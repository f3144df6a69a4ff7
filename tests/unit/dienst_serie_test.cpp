/*
 * A first service is repeated every given number of weeks up to a last day, and the tests check
 * the resulting list, the messages for an unsuitable last day, the suggested last day and the
 * message after saving. Services hold UTC milliseconds, but the expectations are in local time,
 * because a series has to keep its clock time when the offset changes. The helpers convert in both
 * directions, so the results depend on the time zone of the process.
 */
#include "bausteine/dienst_serie.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// The text carries no offset, so Qt reads it as local time: 10:00 on 3 March 2024 is stored as
// 9:00 UTC.
Dienst dienst(const QString& von, const QString& bis)
{
    Dienst d;
    d.gemeindeNr = 2;
    d.entgeltNr = 3;
    d.datumVon = QDateTime::fromString(von, Qt::ISODate).toMSecsSinceEpoch();
    d.datumBis = QDateTime::fromString(bis, Qt::ISODate).toMSecsSinceEpoch();
    d.km = "12";
    d.bemerkung = "Orgel";
    return d;
}

// The end is shown without its date, so an end on the following day can be seen only by its
// earlier time, as in 23:00-00:30.
QStringList ortszeiten(const QList<Dienst>& dienste)
{
    QStringList zeiten;
    for (const Dienst& d : dienste)
        zeiten << QDateTime::fromMSecsSinceEpoch(d.datumVon).toString("dd.MM. HH:mm") + "-" +
                      QDateTime::fromMSecsSinceEpoch(d.datumBis).toString("HH:mm");
    return zeiten;
}

} // namespace

// The tests run in Europe/Berlin: summer time begins on 31 March 2024 and
// ends on 27 October 2024.
TEST(DienstSerie, GleicheOrtszeitUeberDieZeitumstellung)
{
    // The last repeat falls on the day of the change. Adding 7 times 24 hours to 24 March 10:00
    // would give 11:00 on the 31st.
    const Dienst erster = dienst("2024-03-03T10:00", "2024-03-03T11:30");
    const QList<Dienst> woechentlich = DienstSerie::termine(erster, QDate(2024, 3, 31), 1);
    EXPECT_EQ(ortszeiten(woechentlich),
              QStringList({"03.03. 10:00-11:30", "10.03. 10:00-11:30", "17.03. 10:00-11:30",
                           "24.03. 10:00-11:30", "31.03. 10:00-11:30"}));
    for (const Dienst& d : woechentlich) {
        EXPECT_EQ(d.dauer(), 90 * 60 * 1000);
        EXPECT_EQ(d.km, "12");
        EXPECT_EQ(d.bemerkung, "Orgel");
        EXPECT_EQ(d.gemeindeNr, 2);
    }
    EXPECT_EQ(ortszeiten(DienstSerie::termine(dienst("2024-10-16T19:30", "2024-10-16T21:00"),
                                              QDate(2024, 11, 13), 2)),
              QStringList({"16.10. 19:30-21:00", "30.10. 19:30-21:00", "13.11. 19:30-21:00"}));
    // A service past midnight ends on the next day every time.
    EXPECT_EQ(ortszeiten(DienstSerie::termine(dienst("2024-12-24T23:00", "2024-12-25T00:30"),
                                              QDate(2024, 12, 31), 1)),
              QStringList({"24.12. 23:00-00:30", "31.12. 23:00-00:30"}));
}

TEST(DienstSerie, LetzterTagMussReichen)
{
    const Dienst erster = dienst("2024-03-03T10:00", "2024-03-03T11:30");
    EXPECT_EQ(DienstSerie::pruefe(erster, QDate(2024, 3, 31), 1), "");
    // The first day itself is allowed as the last one; the series then has a single service.
    EXPECT_EQ(DienstSerie::pruefe(erster, QDate(2024, 3, 3), 1), "");
    EXPECT_EQ(DienstSerie::pruefe(erster, QDate(2025, 3, 3), 1), "");
    // 52 weeks after 3 March 2024 is 2 March 2025, so there are 52 repeats and the first service.
    EXPECT_EQ(DienstSerie::termine(erster, QDate(2025, 3, 3), 1).size(), 53);
    EXPECT_EQ(DienstSerie::pruefe(erster, QDate(2024, 3, 2), 1),
              "Das letzte Datum liegt vor dem Dienstbeginn (03.03.2024).");
    EXPECT_EQ(DienstSerie::pruefe(erster, QDate(2025, 3, 4), 2),
              "Eine Serie reicht höchstens ein Jahr weit, bis 03.03.2025.");
    EXPECT_EQ(DienstSerie::pruefe(erster, std::nullopt, 1),
              "Bitte das letzte Datum als tt.mm.jjjj eingeben.");

    // The 26th plus one week is already 2 April, hence the end of April in the second case.
    EXPECT_EQ(DienstSerie::vorschlag(erster, 1), QDate(2024, 3, 31));
    // Without a repeat left in its month, the end of the next one.
    EXPECT_EQ(DienstSerie::vorschlag(dienst("2024-03-26T10:00", "2024-03-26T11:00"), 1), QDate(2024, 4, 30));
}

TEST(DienstSerie, MeldungNenntGespeicherteUndUebersprungene)
{
    EXPECT_EQ(DienstSerie::gespeichertMeldung(5, 0), "5 Diensteinsätze gespeichert.");
    EXPECT_EQ(DienstSerie::gespeichertMeldung(4, 1),
              "4 Diensteinsätze gespeichert (1 schon erfasst, übersprungen).");
    // Singular or plural follows the number saved, not the number skipped.
    EXPECT_EQ(DienstSerie::gespeichertMeldung(1, 2),
              "1 Diensteinsatz gespeichert (2 schon erfasst, übersprungen).");
    EXPECT_EQ(DienstSerie::gespeichertMeldung(0, 3),
              "Nichts gespeichert: alle 3 Diensteinsätze sind schon erfasst.");
}
