#include "daten/gemeinde_daten.h"
#include "daten_umgebung.h"

namespace {

using DatenGemeinde = DatenTest;

GemeindeWerte georg()
{
    GemeindeWerte w;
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
    const ResultRow z = daten.lade(id).value(0);
    EXPECT_EQ(z["gemeinde_id"], SqlValue(id));
    EXPECT_EQ(z["km"], SqlValue("12")) << "kilometres stay text";
    EXPECT_EQ(z["telefon"], SqlValue(""));
    EXPECT_EQ(z["mobilfunk"], SqlValue("0170 1234567"));
    EXPECT_EQ(z["taetigseit"], SqlValue(20240315));
    EXPECT_EQ(z["sonstiges"], SqlValue("Schlüssel im Pfarrbüro"));
    EXPECT_EQ(z["gemeindedefault"], SqlValue(0));
    EXPECT_TRUE(daten.lade(id + 1).isEmpty());
}

TEST_F(DatenGemeinde, AktualisierenSchreibtAlleZwoelfSpaltenUndLaesstDieMarkeStehen)
{
    GemeindeDaten daten(pfad);
    const qint64 id = daten.fuegeHinzu(georg());
    daten.setzeDefault(id, true);
    GemeindeWerte neu = georg();
    neu.name = "St. Marien";
    neu.km = "7,5";
    neu.taetigseit = std::nullopt;
    neu.bemerkung = "neu";
    EXPECT_TRUE(daten.aktualisiere(id, neu));
    const ResultRow z = daten.lade(id).value(0);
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
    const qint64 georg = gemeinde("St. Georg"), marien = gemeinde("St. Marien"), leer = gemeinde("Leer");
    const qint64 e = entgelt("A", "Hauptgottesdienst");
    for (int i = 0; i < 3; ++i)
        dienst(maxi, georg, e);
    dienst(moritz, georg, e);
    dienst(moritz, georg, e);
    dienst(moritz, marien, e);
    GemeindeDaten daten(pfad);
    const struct {
        qint64 id;
        int dienste;
        int benutzer;
    } faelle[] = {{georg, 5, 2}, {marien, 1, 1}, {leer, 0, 0}};
    for (const auto& fall : faelle) {
        const ResultRow z = daten.zaehlung(fall.id);
        EXPECT_EQ(z["gemeinde_id"], SqlValue(fall.dienste)) << fall.id;
        EXPECT_EQ(z["benutzer_id"], SqlValue(fall.benutzer)) << fall.id;
    }
}

} // namespace
