// What was submitted: the services a document takes, the marks it leaves,
// and how they read back, on a real file.

#include "daten/abrechnungs_daten.h"
#include "daten/dienste_daten.h"
#include "daten_umgebung.h"

namespace {

constexpr qint64 stunde = 3600000;

class DatenAbrechnung : public DatenTest {
protected:
    void SetUp() override
    {
        DatenTest::SetUp();
        anna = benutzer(QStringLiteral("Anna"));
        peter = benutzer(QStringLiteral("Peter"));
        marien = gemeinde(QStringLiteral("St. Marien"));
        georg = gemeinde(QStringLiteral("St. Georg"));
        a = entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"));
        v = entgelt(QStringLiteral("V"), QStringLiteral("Chorprobe"));
        m = entgelt(QStringLiteral("M"), QStringLiteral("Sonstiges"));
        // Anna: three at St. Marien (hours 10, 20, 30), one at St. Georg; Peter one at St. Marien.
        erster = dienst(anna, marien, a, 10 * stunde);
        zweiter = dienst(anna, marien, v, 20 * stunde);
        dritter = dienst(anna, marien, m, 30 * stunde);
        georgs = dienst(anna, georg, a, 20 * stunde);
        peters = dienst(peter, marien, a, 20 * stunde);
    }
    AbrechnungsDaten daten() { return AbrechnungsDaten(pfad); }
    AbrechnungsUmfang umfang(std::optional<qint64> ab = {}, std::optional<qint64> bis = {},
                             QStringList gruppen = {})
    {
        return {anna, {marien}, ab, bis, gruppen};
    }

    qint64 anna = 0, peter = 0, marien = 0, georg = 0, a = 0, v = 0, m = 0;
    qint64 erster = 0, zweiter = 0, dritter = 0, georgs = 0, peters = 0;
};

} // namespace

TEST_F(DatenAbrechnung, TheDocumentTakesTheReportsServices)
{
    const struct {
        const char* fall;
        AbrechnungsUmfang umfang;
        QList<qint64> erwartet;
    } faelle[] = {
        {"the user's services at the employer, by start", umfang(), {erster, zweiter, dritter}},
        {"both bounds by the start, both inclusive", umfang(20 * stunde, 30 * stunde), {zweiter, dritter}},
        {"only the form's groups", umfang({}, {}, {"A", "V"}), {erster, zweiter}},
        {"two employers", {anna, {marien, georg}, 20 * stunde, 20 * stunde, {}}, {zweiter, georgs}},
        {"no employer, no services", {anna, {}, {}, {}, {}}, {}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(daten().dienste(AbrechnungsArt::Pdf, fall.umfang, false), fall.erwartet) << fall.fall;
}

TEST_F(DatenAbrechnung, MarksArePerKindAndTheLatestCounts)
{
    daten().vermerke(anna, AbrechnungsArt::Pdf, 1000, QStringLiteral("Mitteilung 2026-12.pdf"),
                     {erster, zweiter});
    daten().vermerke(anna, AbrechnungsArt::Excel, 2000, QStringLiteral("Abrechnung 2026-12.xlsx"), {erster});
    daten().vermerke(anna, AbrechnungsArt::Pdf, 3000, QStringLiteral("Mitteilung 2026-12 (2).pdf"), {erster});

    const QHash<qint64, AbrechnungsVermerk> vermerke = daten().vermerkeVon(anna);
    ASSERT_EQ(vermerke.size(), 2);
    EXPECT_EQ(vermerke[erster].pdf, 3000);
    EXPECT_EQ(vermerke[erster].excel, 2000);
    EXPECT_EQ(vermerke[zweiter].pdf, 1000);
    EXPECT_FALSE(vermerke[zweiter].excel);
    EXPECT_TRUE(daten().vermerkeVon(peter).isEmpty());
    EXPECT_EQ(daten().vermerk(erster).pdf, 3000);
    EXPECT_FALSE(daten().vermerk(dritter).abgerechnet());

    // Asked per kind: the PDF took two of the three, the workbook one.
    EXPECT_EQ(daten().anzahlAbgerechnet(AbrechnungsArt::Pdf, umfang()), 2);
    EXPECT_EQ(daten().anzahlAbgerechnet(AbrechnungsArt::Excel, umfang()), 1);
    EXPECT_EQ(daten().anzahlAbgerechnet(AbrechnungsArt::Pdf, umfang(15 * stunde)), 1);
    EXPECT_EQ(daten().dienste(AbrechnungsArt::Pdf, umfang(), true), QList<qint64>{dritter});
    EXPECT_EQ(daten().dienste(AbrechnungsArt::Excel, umfang(), true), (QList<qint64>{zweiter, dritter}));
    EXPECT_EQ(abfrage("SELECT datei FROM Abrechnung WHERE zeitpunkt = 2000").value(0)["datei"].toText(),
              "Abrechnung 2026-12.xlsx");
}

// A deleted service keeps its mark, so undoing the delete brings it back as
// it was; a new service that takes the number again starts unmarked.
TEST_F(DatenAbrechnung, AReusedNumberStartsUnmarkedAnUndoneDeleteKeepsItsMark)
{
    const qint64 letzter = dienst(anna, marien, a, 40 * stunde);
    daten().vermerke(anna, AbrechnungsArt::Pdf, 1000, QStringLiteral("m.pdf"), {letzter, erster});
    DiensteDaten dienste(pfad);

    const std::optional<Dienst> geloescht = dienste.dienst(erster);
    dienste.loesche(erster);
    dienste.stelleWiederHer(*geloescht);
    EXPECT_TRUE(daten().vermerk(erster).abgerechnet());

    dienste.loesche(letzter);
    Dienst neu;
    neu.gemeindeNr = marien;
    neu.entgeltNr = a;
    ASSERT_EQ(dienste.fuegeHinzu(anna, neu), letzter);
    EXPECT_FALSE(daten().vermerk(letzter).abgerechnet());
}

// A read-only copy of an older file has no such tables: nothing reads as
// submitted, and recording fails instead of pretending.
TEST_F(DatenAbrechnung, AnOlderFileReadsAsNothingSubmitted)
{
    db().executeScript(QStringLiteral("DROP TABLE AbgerechneterDienst; DROP TABLE Abrechnung;"));
    nurLesbar();
    EXPECT_TRUE(daten().vermerkeVon(anna).isEmpty());
    EXPECT_FALSE(daten().vermerk(erster).abgerechnet());
    EXPECT_EQ(daten().anzahlAbgerechnet(AbrechnungsArt::Pdf, umfang()), 0);
    EXPECT_EQ(daten().dienste(AbrechnungsArt::Pdf, umfang(), true).size(), 3);
    EXPECT_THROW(daten().vermerke(anna, AbrechnungsArt::Pdf, 1, QStringLiteral("m.pdf"), {erster}), Fehler);
}
