/*
 * Exercises BenutzerDaten against a database file, from insert through load and update to the
 * count of a user's services. maxi() supplies a filled record; fuegeHinzu turns it into a row and
 * returns the id by which gespeichert, lade and aktualisiere find it again. Checks on the raw row
 * fix the storage form, such as NULL against empty text, and checks on the loaded Benutzer fix
 * what callers see.
 */
#include "daten/benutzer_daten.h"
#include "daten_umgebung.h"

namespace {

using DatenBenutzer = DatenTest;

// berufstart is left unset and telefon is set to the empty text, so one record covers both a NULL
// date and an empty field. Callers get their own copy and may change it.
Benutzer maxi()
{
    Benutzer w;
    w.name = "Maxi";
    w.vorname = "Maximiliane";
    w.nachname = "Muster";
    w.strasse = "Kirchweg 1";
    w.ort = "12345 Lindmoos";
    w.chorleiter = true;
    w.organist = false;
    w.pruefung = "C-Prüfung";
    w.stufe = 4;
    w.stundensatz = 25.0;
    w.pruefungsjahr = 20240229;
    w.telefon = "";
    w.email = "maxi@example.org";
    w.bemerkung = "Zeile 1\nZeile 2";
    w.sonstiges = "verborgen";
    return w;
}

TEST_F(DatenBenutzer, NeuerBenutzerKommtInSeinerGespeichertenFormZurueck)
{
    BenutzerDaten daten(pfad);
    const qint64 id = daten.fuegeHinzu(maxi());
    ASSERT_EQ(abfrage("SELECT * FROM Benutzer").size(), 1);
    const ResultRow z = gespeichert("Benutzer", "benutzer_id", id);
    EXPECT_EQ(z["benutzer_id"], SqlValue(id));
    EXPECT_EQ(z["name"], SqlValue("Maxi"));
    EXPECT_EQ(z["ort"], SqlValue("12345 Lindmoos"));
    EXPECT_EQ(z["chorleiter"], SqlValue(1));
    EXPECT_EQ(z["organist"], SqlValue(0));
    EXPECT_EQ(z["pruefung"], SqlValue("C-Prüfung"));
    EXPECT_EQ(z["stufe"], SqlValue(4));
    EXPECT_TRUE(z["stundenSatz"].isReal()) << "read under the declared name, as a real";
    EXPECT_EQ(z["stundenSatz"], SqlValue(25.0));
    EXPECT_EQ(z["pruefungsjahr"], SqlValue(20240229));
    EXPECT_TRUE(z["berufstart"].isNull()) << "no date is NULL";
    EXPECT_EQ(z["telefon"], SqlValue("")) << "an empty field is the empty text, never NULL";
    EXPECT_EQ(z["bemerkung"], SqlValue("Zeile 1\nZeile 2"));
    EXPECT_EQ(z["sonstiges"], SqlValue("verborgen"));
    EXPECT_EQ(z["benutzer_default"], SqlValue(0)) << "the form does not write the mark";

    const std::optional<Benutzer> geladen = daten.lade(id);
    // The lines below dereference the optional, so the test has to stop here if nothing was
    // loaded.
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->benutzerId, id);
    EXPECT_EQ(geladen->name, "Maxi");
    EXPECT_TRUE(geladen->chorleiter);
    EXPECT_EQ(geladen->stufe, 4);
    EXPECT_EQ(geladen->stundensatz, 25.0);
    EXPECT_EQ(geladen->pruefungsjahr, 20240229);
    EXPECT_FALSE(geladen->berufstart);
    EXPECT_FALSE(geladen->istDefault);
    EXPECT_FALSE(daten.lade(id + 1));
}

TEST_F(DatenBenutzer, AktualisierenAendertDieFelderUndLaesstDieMarkeStehen)
{
    BenutzerDaten daten(pfad);
    const qint64 id = daten.fuegeHinzu(maxi());
    // Without a set mark, the check for 1 below could not tell a kept mark from one the update had
    // reset to 0.
    daten.setzeDefault(id, true);

    Benutzer neu = maxi();
    neu.name = "Max";
    // An unset optional has to replace the stored 25.0 with NULL; an UPDATE that skipped unset
    // fields would leave the old rate standing.
    neu.stundensatz = std::nullopt;
    neu.stufe = std::nullopt;
    neu.organist = true;
    EXPECT_TRUE(daten.aktualisiere(id, neu));

    const ResultRow z = gespeichert("Benutzer", "benutzer_id", id);
    EXPECT_EQ(z["name"], SqlValue("Max"));
    EXPECT_TRUE(z["stundenSatz"].isNull());
    EXPECT_TRUE(z["stufe"].isNull());
    EXPECT_EQ(z["organist"], SqlValue(1));
    EXPECT_EQ(z["sonstiges"], SqlValue("verborgen"));
    EXPECT_EQ(z["benutzer_default"], SqlValue(1));

    EXPECT_FALSE(daten.aktualisiere(id + 1, neu)) << "no such user: nothing changed";
    // A count of 1 shows that updating an unknown id does not insert a row instead.
    EXPECT_EQ(anzahl("Benutzer"), 1);
}

TEST_F(DatenBenutzer, ZaehlungLiestDieDiensteUnterIhremAusdruck)
{
    // The local id hides the function maxi() within this test.
    const qint64 maxi = benutzer("Maxi"), moritz = benutzer("Moritz");
    const qint64 g = gemeinde("St. Georg"), e = entgelt("A", "Hauptgottesdienst");
    dienst(maxi, g, e);
    dienst(maxi, g, e);
    dienst(moritz, g, e);
    BenutzerDaten daten(pfad);
    // Three services exist, so a count that ignored the user would give 3 here instead of 2.
    EXPECT_EQ(daten.zaehlung(maxi).dienste, 2);
    EXPECT_EQ(daten.zaehlung(moritz).dienste, 1);
    EXPECT_EQ(daten.zaehlung(99).dienste, 0);
}

TEST_F(DatenBenutzer, SchreibenInNurLesbareDateiScheitert)
{
    BenutzerDaten daten(pfad);
    const qint64 id = daten.fuegeHinzu(maxi());
    // The row must be stored before the file becomes read-only, or there would be nothing to
    // compare after the failed writes.
    nurLesbar();
    EXPECT_THROW(daten.fuegeHinzu(maxi()), std::exception);
    EXPECT_THROW(daten.aktualisiere(id, {}), std::exception);
    // Reading still works on the read-only file, and the empty record passed above has not wiped
    // the name.
    EXPECT_EQ(daten.lade(id).value().name, "Maxi");
    EXPECT_EQ(anzahl("Benutzer"), 1);
}

} // namespace
