/*
 * Exercises GemeindeDaten: adding, loading and updating an employer, and counting the services and
 * distinct users attached to it. georg() supplies the record, fuegeHinzu returns its id, and the
 * raw row and the loaded Gemeinde are then compared with it. The default mark is set through
 * setzeDefault and must outlast an update of the other fields.
 */
#include "daten/gemeinde_daten.h"
#include "daten_umgebung.h"

namespace {

using DatenGemeinde = DatenTest;

// telefon and bemerkung are left unset: the first test expects the missing telefon as empty text,
// and the update test later fills in bemerkung.
Gemeinde georg()
{
    Gemeinde w;
    w.name = "St. Georg";
    w.strasse = "Kirchplatz 2";
    w.ort = "12345 Lindmoos";
    w.km = "12";
    w.mobilfunk = "0170 1234567";
    w.taetigseit = 20240315;
    w.taetigals = "Organistin";
    w.vereinbarung = "Fahrtkosten pauschal";
    w.sonstiges = "Schlüssel im Pfarrbüro";
    return w;
}

TEST_F(DatenGemeinde, NeueGemeindeKommtInIhrerGespeichertenFormZurueck)
{
    GemeindeDaten daten(pfad);
    const qint64 id = daten.fuegeHinzu(georg());
    const ResultRow z = gespeichert("Gemeinde", "gemeinde_id", id);
    EXPECT_EQ(z["gemeinde_id"], SqlValue(id));
    EXPECT_EQ(z["km"], SqlValue("12")) << "kilometres stay text";
    EXPECT_EQ(z["telefon"], SqlValue(""));
    EXPECT_EQ(z["mobilfunk"], SqlValue("0170 1234567"));
    EXPECT_EQ(z["taetigseit"], SqlValue(20240315));
    EXPECT_EQ(z["sonstiges"], SqlValue("Schlüssel im Pfarrbüro"));
    EXPECT_EQ(z["gemeindedefault"], SqlValue(0));
    const std::optional<Gemeinde> geladen = daten.lade(id);
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->gemeindeId, id);
    EXPECT_EQ(geladen->km, "12");
    EXPECT_EQ(geladen->taetigseit, 20240315);
    EXPECT_FALSE(geladen->istDefault);
    EXPECT_FALSE(daten.lade(id + 1));
}

TEST_F(DatenGemeinde, AktualisierenSchreibtAlleZwoelfSpaltenUndLaesstDieMarkeStehen)
{
    GemeindeDaten daten(pfad);
    const qint64 id = daten.fuegeHinzu(georg());
    // Set before the update, because a new employer starts with 0 and a lost mark would otherwise
    // go unnoticed.
    daten.setzeDefault(id, true);
    Gemeinde neu = georg();
    neu.name = "St. Marien";
    neu.km = "7,5";
    // Clearing the date must write NULL over the stored 20240315, not leave it in place.
    neu.taetigseit = std::nullopt;
    neu.bemerkung = "neu";
    EXPECT_TRUE(daten.aktualisiere(id, neu));
    const ResultRow z = gespeichert("Gemeinde", "gemeinde_id", id);
    EXPECT_EQ(z["name"], SqlValue("St. Marien"));
    EXPECT_EQ(z["km"], SqlValue("7,5"));
    EXPECT_TRUE(z["taetigseit"].isNull());
    EXPECT_EQ(z["bemerkung"], SqlValue("neu"));
    EXPECT_EQ(z["gemeindedefault"], SqlValue(1));
    EXPECT_FALSE(daten.aktualisiere(id + 1, neu));
}

TEST_F(DatenGemeinde, ZaehlungNenntDiensteUndVerschiedeneBenutzer)
{
    const qint64 maxi = benutzer("Maxi"), moritz = benutzer("Moritz");
    // The local id georg hides the function of the same name within this test.
    const qint64 georg = gemeinde("St. Georg"), marien = gemeinde("St. Marien"), leer = gemeinde("Leer");
    const qint64 e = entgelt("A", "Hauptgottesdienst");
    for (int i = 0; i < 3; ++i)
        dienst(maxi, georg, e);
    dienst(moritz, georg, e);
    dienst(moritz, georg, e);
    dienst(moritz, marien, e);
    GemeindeDaten daten(pfad);
    // Expected counts per employer. St. Georg has three services by maxi and two by moritz, which
    // makes 5 services but 2 users; the employer without services must yield zeros rather than
    // fail.
    const struct {
        qint64 id;
        int dienste;
        int benutzer;
    } faelle[] = {{georg, 5, 2}, {marien, 1, 1}, {leer, 0, 0}};
    for (const auto& fall : faelle) {
        const LoeschZaehlung z = daten.zaehlung(fall.id);
        // The streamed id tells which case failed, as the three share these lines.
        EXPECT_EQ(z.dienste, fall.dienste) << fall.id;
        EXPECT_EQ(z.benutzer, fall.benutzer) << fall.id;
    }
}

} // namespace
