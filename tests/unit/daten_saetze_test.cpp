// Each table's record as its data unit reads it from a file another program
// may have written: NULL in every column it can be, and values of another
// stored type than the schema declares.

#include "daten/benutzer_daten.h"
#include "daten/bericht_daten.h"
#include "daten/dienste_daten.h"
#include "daten/entgelt_daten.h"
#include "daten/gemeinde_daten.h"
#include "daten/spalten_leser.h"
#include "daten_umgebung.h"

#include <limits>

namespace {

using DatenSaetze = DatenTest;

// The rows go in through db() and come back through BenutzerDaten, which gets only the path, so
// each value passes through the file in its stored form.
TEST_F(DatenSaetze, BenutzerMitNullUndFremdenTypen)
{
    // benutzer 1: every column NULL but the id; benutzer 2: numbers as text,
    // texts as numbers, a date as a real, flags as reals.
    db().executeScript(
        "INSERT INTO Benutzer (benutzer_id) VALUES (1);"
        "INSERT INTO Benutzer (benutzer_id, name, ort, chorleiter, organist, stufe, stundenSatz, "
        "pruefungsjahr, "
        "berufstart, telefon, benutzer_default) VALUES (2, 42, 7.5, 2.0, 0.0, '3', 'neunzehn', 20240315.0, "
        "'2024-3-1', 0171, 1.0);");
    // The checks below go by position, so benutzer 1 must come before benutzer 2 in the list. The
    // size is asserted first because indexing a QList past its end is not allowed.
    const QList<Benutzer> alle = BenutzerDaten(pfad).alle();
    ASSERT_EQ(alle.size(), 2);

    const Benutzer& leer = alle[0];
    EXPECT_EQ(leer.benutzerId, 1);
    EXPECT_EQ(leer.name, "") << "a NULL text reads as the empty text";
    EXPECT_FALSE(leer.chorleiter);
    EXPECT_FALSE(leer.stufe);
    EXPECT_FALSE(leer.stundensatz);
    EXPECT_FALSE(leer.pruefungsjahr);
    EXPECT_FALSE(leer.istDefault) << "the schema's default 0 for a row without the column";

    const Benutzer& fremd = alle[1];
    EXPECT_EQ(fremd.name, "42");
    EXPECT_EQ(fremd.ort, "7.5");
    EXPECT_TRUE(fremd.chorleiter) << "any number but 0 is on";
    EXPECT_FALSE(fremd.organist);
    EXPECT_EQ(fremd.stufe, 3) << "a whole number stored as text";
    EXPECT_FALSE(fremd.stundensatz) << "a text that is no number is none, not 0";
    EXPECT_EQ(fremd.stundensatzFremd, "neunzehn") << "kept for the form, which must not replace it unseen";
    EXPECT_EQ(fremd.stufeFremd, "") << "the stored text was a number";
    EXPECT_EQ(fremd.pruefungsjahr, 20240315) << "a real without fraction is a stored date";
    EXPECT_FALSE(fremd.berufstart) << "a text that is no eight digits is no date";
    // SQL has no octal numbers: the literal 0171 is the integer 171 before the column sees it, so
    // the zero is already lost when the TEXT column turns the number into text.
    EXPECT_EQ(fremd.telefon, "171") << "the TEXT column took the number as text, without its zero";
    EXPECT_TRUE(fremd.istDefault) << "a real 1.0 marks the default as 1 does";
}

TEST_F(DatenSaetze, GemeindeMitNullUndFremdenTypen)
{
    // The NULL is written out because a row that leaves gemeindedefault out gets the schema's
    // default 0, and the NULL case would not be met at all.
    db().executeScript("INSERT INTO Gemeinde (gemeinde_id, gemeindedefault) VALUES (1, NULL);"
                       "INSERT INTO Gemeinde (gemeinde_id, name, km, taetigseit, gemeindedefault) "
                       "VALUES (2, x'4F7274', 12.5, 'seit 2020', 2);");
    const QList<Gemeinde> alle = GemeindeDaten(pfad).alle();
    ASSERT_EQ(alle.size(), 2);
    EXPECT_EQ(alle[0].name, "");
    EXPECT_EQ(alle[0].km, "");
    EXPECT_FALSE(alle[0].taetigseit);
    EXPECT_FALSE(alle[0].istDefault) << "NULL is no default mark";
    EXPECT_EQ(alle[1].name, "Ort") << "a blob holding UTF-8 reads as its text";
    EXPECT_EQ(alle[1].km, "12.5");
    EXPECT_FALSE(alle[1].taetigseit);
    EXPECT_FALSE(alle[1].istDefault) << "only exactly 1 marks the default";
    EXPECT_EQ(GemeindeDaten(pfad).lade(2)->name, "Ort") << "one record reads as the list does";
    // No row has the id 3. The result must then be empty, so that a missing record differs from a
    // stored one whose fields are blank.
    EXPECT_FALSE(GemeindeDaten(pfad).lade(3));
}

// The PDF form draws a blank only for NULL, so the reports' employer keeps
// NULL apart from the empty text and from a stored value that is no date.
TEST_F(DatenSaetze, BerichtGemeindeTrenntNullVomGespeicherten)
{
    // The services name the Gemeinden in the order 3, 1, 2, while the checks expect 1, 2, 3. An
    // order taken from the services would fail here, and so would one by name, since "4" sorts
    // before "St. Paul".
    db().executeScript("INSERT INTO Gemeinde (gemeinde_id) VALUES (1);"
                       "INSERT INTO Gemeinde (gemeinde_id, name, km, taetigseit, vereinbarung) "
                       "VALUES (2, 'St. Paul', '', 'seit 2020', ''), (3, 4, 12.5, 20120101.0, 'pauschal');"
                       "INSERT INTO Benutzer (benutzer_id, name) VALUES (1, 'Anna');"
                       "INSERT INTO Dienste (benutzer_id, gemeinde_id) VALUES (1, 3), (1, 1), (1, 2);");
    const BerichtDaten daten(pfad);
    const QList<BerichtGemeinde> alle = daten.gemeinden(AbrechnungsArt::Pdf, 1);
    ASSERT_EQ(alle.size(), 3);
    EXPECT_EQ(alle[0].name, "");
    EXPECT_EQ(alle[0].km, std::nullopt);
    EXPECT_EQ(alle[0].vereinbarung, std::nullopt);
    // taetigseit alone cannot tell NULL from an unusable value, as it is empty for both. The flag
    // separates them: Gemeinde 1 has NULL and the flag set, Gemeinde 2 has 'seit 2020' with no
    // date and no flag, Gemeinde 3 has a date.
    EXPECT_TRUE(alle[0].taetigseitNull);
    EXPECT_EQ(alle[1].km, "") << "an empty distance is no missing one";
    EXPECT_EQ(alle[1].vereinbarung, "");
    EXPECT_FALSE(alle[1].taetigseitNull);
    EXPECT_FALSE(alle[1].taetigseit) << "stored, but no date";
    EXPECT_EQ(alle[2].gemeindeId, 3);
    EXPECT_EQ(alle[2].name, "4");
    EXPECT_EQ(alle[2].km, "12.5");
    // The column held the real 20120101.0; without a fraction it counts as the date 20120101.
    EXPECT_EQ(alle[2].taetigseit, 20120101);
    // The Excel report's statement has no km column: it reads as NULL.
    EXPECT_EQ(daten.gemeinden(AbrechnungsArt::Excel, 1).value(2).km, std::nullopt);
}

TEST_F(DatenSaetze, EntgeltMitNullUndFremdenTypen)
{
    db().executeScript("INSERT INTO EntgeltTabelle (entgelt_id) VALUES (1);"
                       "INSERT INTO EntgeltTabelle (entgelt_id, gruppe, stundenFaktor, backgroundcolor, "
                       "entgeltDefault) VALUES (2, 4, 'zwei', 4294967295.5, '1');"
                       "INSERT INTO EntgeltTabelle (entgelt_id, stundenFaktor) VALUES (3, '2,5');");
    const QList<Entgelt> alle = EntgeltDaten(pfad).alle();
    ASSERT_EQ(alle.size(), 3);
    EXPECT_EQ(alle[0].gruppe, "");
    // An empty number has two causes, and the Fremd field next to it tells them apart: it stays
    // empty for NULL and holds the stored text when that text is no number. Code that saves a
    // record needs both to avoid overwriting such a text.
    EXPECT_FALSE(alle[0].stundenFaktor);
    EXPECT_FALSE(alle[0].hintergrundFarbe);
    EXPECT_FALSE(alle[0].istDefault);
    EXPECT_EQ(alle[1].gruppe, "4");
    EXPECT_FALSE(alle[1].stundenFaktor) << "a text that is no number";
    EXPECT_EQ(alle[1].stundenFaktorFremd, "zwei");
    EXPECT_EQ(alle[0].stundenFaktorFremd, "") << "NULL is no foreign text";
    // The fraction is dropped here, while a date with a fraction is refused as a whole. 4294967295
    // is also beyond a signed 32-bit int, so the check fails if the colour is ever narrowed to
    // one.
    EXPECT_EQ(alle[1].hintergrundFarbe, 4294967295) << "a real cut to its whole part";
    EXPECT_TRUE(alle[1].istDefault) << "the INTEGER column stored '1' as the number 1";
    EXPECT_FALSE(alle[2].stundenFaktor) << "a German decimal stored as text is no number to the store";
    EXPECT_EQ(alle[2].stundenFaktorFremd, "2,5");
}

TEST_F(DatenSaetze, DienstMitNullUndFremdenTypen)
{
    // The helpers return the ids of the new rows. Both services below point to them, and the list
    // finds the name "St. Georg" through g.
    const qint64 b = benutzer("Maxi"), g = gemeinde("St. Georg"), e = entgelt("A", "Hauptgottesdienst");
    db().execute(
        "INSERT INTO Dienste (dienste_id, benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
        "stundenGenau, km, bemerkung) VALUES (1, ?, ?, ?, NULL, NULL, NULL, NULL, NULL)",
        {b, g, e});
    // Only the ids are bound; the tested values stand as literals, which fixes the type SQLite is
    // given. 1e19 is above the largest 64-bit integer, about 9.22e18, so even an INTEGER column
    // keeps it as a real.
    db().execute(
        "INSERT INTO Dienste (dienste_id, benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
        "stundenGenau, km, bemerkung) VALUES (2, ?, ?, ?, 1e19, '1705325400000', 3600000.0, 12, 7)",
        {b, g, e});
    DiensteDaten daten(pfad);

    const QList<DienstListenZeile> liste = daten.diensteListe(b);
    ASSERT_EQ(liste.size(), 2);
    // The service without a start must be listed first, as the checks by position rely on it.
    EXPECT_FALSE(liste[0].datumVon) << "a service without a start has none";
    EXPECT_EQ(liste[0].gemeindeName, "St. Georg");
    EXPECT_EQ(liste[1].datumVon, std::numeric_limits<qint64>::max()) << "a huge real saturates";
    EXPECT_EQ(liste[1].datumBis, 1705325400000) << "the INTEGER column stored the text as a number";

    const Dienst leer = daten.dienst(1).value();
    // A Dienst holds a NULL start as 0, where the row of the list keeps it empty. Code that must
    // know whether a start was stored cannot learn it from this field.
    EXPECT_EQ(leer.datumVon, 0);
    EXPECT_FALSE(leer.stundenGenau);
    EXPECT_EQ(leer.km, "");
    const Dienst fremd = daten.dienst(2).value();
    EXPECT_EQ(fremd.stundenGenau, 3600000);
    EXPECT_EQ(fremd.km, "12");
    EXPECT_EQ(fremd.bemerkung, "7");

    // ladeDienst is a further way to read the same row, so NULL is checked here again: the
    // distance becomes the empty text and the end stays empty.
    const DienstZumBearbeiten bearbeiten = daten.ladeDienst(1).value();
    EXPECT_EQ(bearbeiten.gemeindeId, g);
    EXPECT_EQ(bearbeiten.km, "");
    EXPECT_FALSE(bearbeiten.zeile.datumBis);
}

// datumAus works on a single value, so this test needs neither the fixture nor a database file.
TEST(SpaltenLeser, DatumNurAusAchtZiffern)
{
    struct Fall {
        SqlValue gespeichert;
        std::optional<qint64> datum;
    };
    // The number, the text and the real without fraction all give 20240315. The others give none:
    // 20240315.5 has a fraction, 2024031 has seven digits, and -2024031 fills eight characters
    // only with its sign.
    const Fall faelle[] = {
        {SqlValue(20240315), 20240315},       {SqlValue("20240315"), 20240315},
        {SqlValue(20240315.0), 20240315},     {SqlValue(20240315.5), std::nullopt},
        {SqlValue(-2024031), std::nullopt},   {SqlValue(), std::nullopt},
        {SqlValue("2024-3-1"), std::nullopt}, {SqlValue(2024031), std::nullopt},
    };
    // EXPECT_EQ lets the loop go on after a failure, so one run shows every wrong case, each named
    // by its stored value.
    for (const Fall& f : faelle)
        EXPECT_EQ(SpaltenLeser::datumAus(f.gespeichert), f.datum) << f.gespeichert.toText().toStdString();
}

} // namespace
