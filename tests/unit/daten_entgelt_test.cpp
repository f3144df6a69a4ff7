/*
 * Exercises EntgeltDaten: single pay rates, the counts of services and users behind a rate, and
 * the built-in catalogue that addEntgelltList writes into the empty table. Single rates come from
 * satz() and are checked in the raw row, because colours and the default mark must survive an edit
 * that does not carry them. The catalogue is checked by position, its ids running from 1 to 29. It
 * must go in completely or not at all, so that a failed import can simply be repeated.
 */
#include "daten/entgelt_daten.h"
#include "daten_umgebung.h"

#include <QSet>

namespace {

// Sets only what an edit supplies; the colours and the default mark stay untouched, which the
// tests on new and updated rates depend on.
Entgelt satz(const QString& gruppe, const QString& art, double faktor)
{
    Entgelt e;
    e.gruppe = gruppe;
    e.artDesDienstes = art;
    e.stundenFaktor = faktor;
    return e;
}

using DatenEntgelt = DatenTest;

TEST_F(DatenEntgelt, NeuerSatzIstNieDefaultUndLaesstDieFarbenLeer)
{
    EntgeltDaten daten(pfad);
    const qint64 id = daten.fuegeHinzu(satz("C", "Predigtgottesdienst", 1.0));
    const ResultRow z = gespeichert("EntgeltTabelle", "entgelt_id", id);
    EXPECT_EQ(z["gruppe"], SqlValue("C"));
    EXPECT_EQ(z["artDesDienstes"], SqlValue("Predigtgottesdienst"));
    EXPECT_TRUE(z["stundenFaktor"].isReal());
    EXPECT_EQ(z["stundenFaktor"], SqlValue(1.0));
    EXPECT_EQ(z["entgeltDefault"], SqlValue(0));
    EXPECT_TRUE(z["backgroundcolor"].isNull());
    EXPECT_TRUE(z["textcolor"].isNull());
}

TEST_F(DatenEntgelt, AktualisierenLaesstMarkeUndFarbenStehen)
{
    EntgeltDaten daten(pfad);
    // Catalogue entry 3 carries the default mark and the colour 0, so it shows whether an update
    // keeps both; a rate added by fuegeHinzu has neither.
    daten.addEntgelltList();
    EXPECT_TRUE(daten.aktualisiere(3, satz("D", "Taufe", 2.25)));
    const ResultRow z = gespeichert("EntgeltTabelle", "entgelt_id", 3);
    EXPECT_EQ(z["gruppe"], SqlValue("D"));
    EXPECT_EQ(z["artDesDienstes"], SqlValue("Taufe"));
    EXPECT_EQ(z["stundenFaktor"], SqlValue(2.25));
    EXPECT_EQ(z["entgeltDefault"], SqlValue(1));
    EXPECT_EQ(z["backgroundcolor"], SqlValue(0));
    // The catalogue ends at id 29, so 30 is the first id without a row.
    EXPECT_FALSE(daten.aktualisiere(30, satz("D", "Taufe", 2.25)));
}

TEST_F(DatenEntgelt, ZaehlungNenntDiensteUndVerschiedeneBenutzer)
{
    const qint64 maxi = benutzer("Maxi"), moritz = benutzer("Moritz");
    const qint64 g = gemeinde("St. Georg");
    const qint64 a = entgelt("A", "Hauptgottesdienst"), c = entgelt("C", "Predigtgottesdienst");
    // Five services by one user separate the two counts: counting users without removing
    // duplicates would give 5 instead of 1.
    for (int i = 0; i < 5; ++i)
        dienst(maxi, g, a);
    dienst(maxi, g, c);
    dienst(moritz, g, c);
    EntgeltDaten daten(pfad);
    EXPECT_EQ(daten.zaehlung(a).dienste, 5);
    EXPECT_EQ(daten.zaehlung(a).benutzer, 1);
    EXPECT_EQ(daten.zaehlung(c).dienste, 2);
    EXPECT_EQ(daten.zaehlung(c).benutzer, 2);
    EXPECT_EQ(daten.zaehlung(99).dienste, 0);
}

TEST_F(DatenEntgelt, KatalogFuelltDieLeereTabelleMitNeunundzwanzigSaetzen)
{
    EntgeltDaten daten(pfad);
    daten.addEntgelltList();
    const ResultRows zeilen = abfrage("SELECT * FROM EntgeltTabelle");
    ASSERT_EQ(zeilen.size(), 29);
    const QList<Entgelt> saetze = daten.alle();
    ASSERT_EQ(saetze.size(), 29);
    // The index is zero-based, so saetze[2] is the rate with entgelt_id 3 and saetze[24] the one
    // with 25.
    EXPECT_TRUE(saetze[2].istDefault);
    EXPECT_EQ(saetze[24].stundenFaktor, 1.0);

    QSet<QString> gruppen;
    // The start value lies above the expected 1.5. If no group D rate turned up, 99 would remain
    // and the check after the loop would fail.
    double kleinsterD = 99;
    for (int i = 0; i < zeilen.size(); ++i) {
        const ResultRow& z = zeilen[i];
        EXPECT_EQ(z["entgelt_id"], SqlValue(i + 1)) << "ascending in catalogue order";
        // Exactly one rate, the third, may be marked; the streamed number names the failing
        // entgelt_id.
        EXPECT_EQ(z["entgeltDefault"], SqlValue(i == 2 ? 1 : 0)) << i + 1;
        EXPECT_EQ(z["backgroundcolor"], SqlValue(0));
        EXPECT_EQ(z["textcolor"], SqlValue(0));
        EXPECT_TRUE(z["stundenFaktor"].isReal()) << i + 1;
        gruppen << z["gruppe"].toText();
        if (z["gruppe"].toText() == "D")
            kleinsterD = std::min(kleinsterD, z["stundenFaktor"].toDouble());
    }
    // A set comparison also catches a group that should not be there, not just a missing one.
    EXPECT_EQ(gruppen, QSet<QString>({"A", "B", "C", "D", "I", "M", "U", "V"}));
    EXPECT_EQ(kleinsterD, 1.5) << "the PDF report relies on the smallest group-D factor";

    EXPECT_EQ(zeilen[2]["artDesDienstes"], SqlValue("Hauptgottesdienst ohne Abendmahl"));
    EXPECT_EQ(zeilen[24]["artDesDienstes"], SqlValue("MAV Arbeitszeit"));
    EXPECT_EQ(zeilen[24]["stundenFaktor"], SqlValue(1.0)) << "bound as integer 1, stored as 1.0";
    EXPECT_EQ(zeilen[25]["artDesDienstes"], SqlValue("Übezeit"));
    EXPECT_EQ(zeilen[25]["stundenFaktor"], SqlValue(0.0));
    EXPECT_EQ(zeilen[28]["artDesDienstes"], SqlValue("Vokalchorleitung weniger als 60 Min."));
}

TEST_F(DatenEntgelt, ScheiternderKatalogLaesstDieTabelleLeer)
{
    // The tenth entry is refused: the nine before it must not stay behind.
    db().executeScript(
        "CREATE TRIGGER nein BEFORE INSERT ON EntgeltTabelle "
        "WHEN (SELECT COUNT(*) FROM EntgeltTabelle) = 9 BEGIN SELECT RAISE(ABORT, 'nein'); END;");
    EntgeltDaten daten(pfad);
    EXPECT_THROW(daten.addEntgelltList(), std::exception);
    // RAISE(ABORT) undoes the refused statement but keeps earlier ones of the same transaction.
    // Rows inserted one by one would thus leave nine behind unless the import rolls them back
    // itself.
    EXPECT_EQ(anzahl("EntgeltTabelle"), 0);

    // The trigger must go before the second try, or the tenth entry would be refused again.
    db().executeScript("DROP TRIGGER nein;");
    daten.addEntgelltList();
    EXPECT_EQ(anzahl("EntgeltTabelle"), 29) << "a second try after the failure imports everything";
}

TEST_F(DatenEntgelt, KatalogInNurLesbareDateiScheitert)
{
    nurLesbar();
    EXPECT_THROW(EntgeltDaten(pfad).addEntgelltList(), std::exception);
    EXPECT_EQ(anzahl("EntgeltTabelle"), 0);
}

} // namespace
