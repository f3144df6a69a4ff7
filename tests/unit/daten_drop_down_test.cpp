/*
 * Checks the lists that DropDownDaten supplies for choosing a user, an employer or a pay rate.
 * Rows are put straight into the tables, partly by SQL for the default marks, and then read back
 * as items whose istDefault() answers from the stored mark. Empty tables must give empty lists,
 * whereas a file that is no database must throw, so callers can tell the two apart.
 */
#include "daten/drop_down_daten.h"
#include "daten_umgebung.h"

namespace {

using DatenDropDown = DatenTest;

TEST_F(DatenDropDown, LeereTabellenGebenLeereListen)
{
    DropDownDaten daten(pfad);
    EXPECT_TRUE(daten.benutzer().isEmpty());
    EXPECT_TRUE(daten.gemeinden().isEmpty());
    EXPECT_TRUE(daten.entgelte().isEmpty());
}

TEST_F(DatenDropDown, EintraegeInDerReihenfolgeDerDatenbankMitIhrerMarke)
{
    benutzer("Maxi");
    benutzer("Moritz", 1);
    gemeinde("St. Georg", "12", "Orgel stimmen");
    gemeinde("St. Marien", "7,5", "");
    // The fixed ids here and below rely on the tables starting empty and numbering from 1.
    db().execute("UPDATE Gemeinde SET gemeindedefault = 1 WHERE gemeinde_id = 2");
    entgelt("C", "Predigtgottesdienst");
    entgelt("D", "Taufe bis 30 Min.");
    db().execute("UPDATE EntgeltTabelle SET entgeltDefault = 1 WHERE entgelt_id = 1");

    DropDownDaten daten(pfad);
    const QList<DropDownBenutzer> b = daten.benutzer();
    // Both items are indexed below, so the size has to be certain first.
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[0].benutzerId, 1);
    EXPECT_EQ(b[0].name, "Maxi");
    EXPECT_FALSE(b[0].istDefault());
    EXPECT_TRUE(b[1].istDefault());

    const QList<DropDownGemeinde> g = daten.gemeinden();
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].gemeindeId, 1);
    EXPECT_EQ(g[0].name, "St. Georg");
    EXPECT_EQ(g[0].km, "12");
    EXPECT_EQ(g[0].bemerkung, "Orgel stimmen");
    EXPECT_FALSE(g[0].istDefault());
    EXPECT_EQ(g[1].km, "7,5");
    EXPECT_TRUE(g[1].istDefault());

    const QList<DropDownEntgelte> e = daten.entgelte();
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].entgeltId, 1);
    EXPECT_EQ(e[0].gruppe, "C");
    EXPECT_EQ(e[0].artDesDienstes, "Predigtgottesdienst");
    EXPECT_TRUE(e[0].istDefault());
    EXPECT_FALSE(e[1].istDefault());
}

TEST_F(DatenDropDown, NurDerWertEinsMarkiertDenDefault)
{
    Database d = db();
    // The order matters: the expected list below matches these values by position. NULL, 0 and 2
    // must not mark a default, while the last three must.
    const SqlValue werte[] = {SqlValue(),    SqlValue(0),   SqlValue(2),
                              SqlValue("1"), SqlValue(1.0), SqlValue(1)};
    for (const SqlValue& wert : werte)
        d.execute("INSERT INTO Benutzer (name, benutzer_default) VALUES ('x', ?)", {wert});
    QList<bool> marken;
    for (const DropDownBenutzer& item : DropDownDaten(pfad).benutzer())
        marken << item.istDefault();
    // INTEGER affinity turns the text "1" and the real 1.0 into the integer 1.
    EXPECT_EQ(marken, QList<bool>({false, false, false, true, true, true}));
}

TEST_F(DatenDropDown, DateiOhneDatenbankScheitert)
{
    keineDatenbank();
    // The constructor must not throw here, since the failure is expected from each query.
    DropDownDaten daten(pfad);
    EXPECT_THROW(daten.benutzer(), std::exception);
    EXPECT_THROW(daten.gemeinden(), std::exception);
    EXPECT_THROW(daten.entgelte(), std::exception);
}

} // namespace
