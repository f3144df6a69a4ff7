// The reports' and the year overview's statements keep plans that do not grow
// with the number of employers: SQLite reads no statement's services by a
// full scan of Dienste, and a statement for one employer (or one that loops
// over the employers) finds the services through that employer's index, not
// by walking all of the user's services once per employer. Checked with the
// indexes of the schema script, on files without and with ANALYZE
// statistics, since either can make SQLite pick another plan.
//
// One exception is SQLite's to make: a statement over all of one user's
// services may read a covering index whole when the statistics say that the
// user holds most services (the one musician of a file): that reads no more
// than the user's own services would. With many users it must not.

#include "daten/abrechnungs_daten.h"
#include "daten/bericht_anweisungen.h"
#include "daten/entgelt_daten.h"
#include "daten_umgebung.h"
#include "jahresuebersicht/jahres_uebersicht.h"

#include <QRegularExpression>

namespace {

struct Anweisung {
    QString name;
    QString text;
};

// Every statement of the two reports, built by their data unit for one
// employer (id 3) and, where a statement takes a period, once for each kind
// of period, and once leaving out what was submitted. A new report
// statement is one more row here; the checks below hold it to the same
// rules.
QList<Anweisung> berichtsAnweisungen()
{
    const QDateTime anfang(QDate(2020, 1, 1), QTime(0, 0));
    const QDateTime ende(QDate(2020, 12, 31), QTime(23, 59));
    const struct {
        const char* name;
        ZeitraumBedingung ab, bis;
        bool nurOffene;
    } auswahlen[] = {
        {"ohne Zeitraum", {}, {}, false},
        {"ab", ZeitraumBedingung::ab(anfang), {}, false},
        {"bis", {}, ZeitraumBedingung::bis(ende), false},
        {"ab und bis", ZeitraumBedingung::ab(anfang), ZeitraumBedingung::bis(ende), false},
        {"nur offene", {}, {}, true},
    };
    QList<Anweisung> liste = {
        {"Benutzer", BerichtAnweisungen::benutzer(1)},
        {"PDF Dienstgeber", BerichtAnweisungen::gemeinden(AbrechnungsArt::Pdf, 1)},
        {"PDF Dienste", BerichtAnweisungen::dienste(AbrechnungsArt::Pdf, 1)},
        {"PDF Minimum", BerichtAnweisungen::minimum()},
        {"Excel Dienstgeber", BerichtAnweisungen::gemeinden(AbrechnungsArt::Excel, 1)},
        {"Excel Dienste", BerichtAnweisungen::dienste(AbrechnungsArt::Excel, 1)},
    };
    for (const auto& a : auswahlen) {
        const DiensteAuswahl auswahl{1, 3, a.ab, a.bis, a.nurOffene};
        const QString wann = QStringLiteral(" (%1)").arg(QLatin1String(a.name));
        liste.append({"PDF Anzahl" + wann, BerichtAnweisungen::anzahl(auswahl)});
        liste.append({"PDF Mehrdauer" + wann, BerichtAnweisungen::mehrdauer(auswahl, 1.5)});
        liste.append({"Excel Blatt" + wann, BerichtAnweisungen::blatt(auswahl)});
        liste.append({"PDF Chor" + wann, BerichtAnweisungen::chor(auswahl)});
    }
    return liste;
}

// The statements of what was submitted live inside their data unit: taken
// as SQLite runs them for one and for two employers, with a period.
QList<Anweisung> abrechnungsAnweisungen(const QString& pfad)
{
    SqlMitschnitt mitschnitt;
    AbrechnungsDaten daten(pfad);
    for (const QList<qint64>& gemeinden : {QList<qint64>{3}, QList<qint64>{3, 4}}) {
        const AbrechnungsUmfang umfang{1, gemeinden, 1577833200000, 1609455540000, {"A", "V"}};
        daten.dienste(AbrechnungsArt::Pdf, umfang, true);
        daten.anzahlAbgerechnet(AbrechnungsArt::Pdf, umfang);
        daten.gemeindenMitDiensten(umfang);
    }
    daten.vermerkeVon(1);
    QList<Anweisung> liste;
    for (const QString& text : std::as_const(mitschnitt.anweisungen))
        liste.append({"Abrechnung: " + text.simplified(), text});
    return liste;
}

// The year overview's statements live inside its data unit: they are taken
// as SQLite runs them, so a new one is checked without a row of its own.
QList<Anweisung> jahresAnweisungen(const QString& pfad)
{
    SqlMitschnitt mitschnitt;
    JahresUebersicht::ladeJahre(pfad, 1);
    JahresUebersicht::lade(pfad, 1, 2020);
    QList<Anweisung> liste;
    for (const QString& text : std::as_const(mitschnitt.anweisungen))
        liste.append({"Jahresübersicht: " + text.simplified(), text});
    return liste;
}

// The plan does not depend on the values (this SQLite keeps no samples of
// them), so placeholders are planned with NULL.
QStringList plan(Database& db, const QString& anweisung)
{
    QStringList zeilen;
    const SqlValues werte(anweisung.count(QLatin1Char('?')), SqlValue());
    for (const ResultRow& zeile : db.query("EXPLAIN QUERY PLAN " + anweisung, werte))
        zeilen << zeile["detail"].toText();
    return zeilen;
}

// What is wrong with a plan, one line per fault; empty when nothing is.
// The statements name Dienste "d" or by its name, Gemeinde "g".
// ganzerIndexErlaubt: the user holds most services and SQLite knows it.
QStringList maengel(const QString& anweisung, const QStringList& plan, bool ganzerIndexErlaubt = false)
{
    static const QRegularExpression dienste(QStringLiteral("^(SCAN|SEARCH) (d|Dienste)( |$)"));
    static const QRegularExpression ueberGemeinden(QStringLiteral("^SCAN (g|Gemeinde)( |$)"));
    static const QRegularExpression eineGemeinde(QStringLiteral("gemeinde_id\\s*=\\s*\\d"));
    const bool proGemeinde = eineGemeinde.match(anweisung).hasMatch();
    bool inGemeindeSchleife = false;
    QStringList fehler;
    for (const QString& zeile : plan) {
        inGemeindeSchleife = inGemeindeSchleife || ueberGemeinden.match(zeile).hasMatch();
        const QRegularExpressionMatch treffer = dienste.match(zeile);
        if (!treffer.hasMatch())
            continue;
        const bool ganzerIndex = zeile.contains(QLatin1String(" USING COVERING INDEX "));
        if (proGemeinde || inGemeindeSchleife) {
            if (!zeile.contains(QLatin1String("gemeinde_id=")))
                fehler << "finds an employer's services without the employer's index: " + zeile;
        } else if (treffer.captured(1) == QLatin1String("SCAN") && !(ganzerIndex && ganzerIndexErlaubt)) {
            fehler << "reads every service: " + zeile;
        }
    }
    return fehler;
}

struct Bestand {
    const char* name;
    bool analyze;
    int benutzer; // the services go round these users; user 1 reports
    bool benutzerHatDieMeisten;
};

void PrintTo(const Bestand& b, std::ostream* os)
{
    *os << b.name;
}

// A file shaped like musicians' after some years: 3200 services at 12
// employers and the standard catalogue; one musician with a few services
// of a second user, or a file shared by ten. The statistics of ANALYZE on it
// tell SQLite how selective a user is and how selective an employer.
class BerichtPlaene : public DatenTest, public ::testing::WithParamInterface<Bestand> {
protected:
    void SetUp() override
    {
        DatenTest::SetUp();
        EntgeltDaten(pfad).addEntgelltList();
        Database d = db();
        Transaction tx(d);
        for (int b = 1; b <= 10; ++b)
            d.execute("INSERT INTO Benutzer (name) VALUES (?)", {QStringLiteral("Musiker %1").arg(b)});
        for (int g = 1; g <= 12; ++g)
            d.execute("INSERT INTO Gemeinde (name, km) VALUES (?, '7')", {QStringLiteral("St. %1").arg(g)});
        PreparedStatement dienst = d.prepare("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, "
                                             "datum_von, datum_bis, stundenGenau, km, "
                                             "bemerkung) VALUES (?, ?, ?, ?, ?, 3600000, '', '')");
        const qint64 tag = 86400000;
        const qint64 beginn = QDateTime(QDate(2015, 1, 1), QTime(10, 0)).toMSecsSinceEpoch();
        for (int i = 0; i < 3200; ++i) {
            const qint64 von = beginn + i * tag;
            const int benutzer =
                GetParam().benutzer == 1 ? (i % 16 == 0 ? 2 : 1) : 1 + i % GetParam().benutzer;
            dienst.execute({benutzer, 1 + i % 12, 1 + i % 29, von, von + 3600000});
        }
        dienst.release();
        tx.commit();
        if (GetParam().analyze)
            d.execute("ANALYZE");
    }
};

TEST_P(BerichtPlaene, NoStatementScansTheServicesOrWalksTheUsersServicesPerEmployer)
{
    Database d = db();
    const QList<Anweisung> anweisungen =
        berichtsAnweisungen() + jahresAnweisungen(pfad) + abrechnungsAnweisungen(pfad);
    int mitDiensten = 0;
    for (const Anweisung& a : anweisungen) {
        if (!a.text.contains(QLatin1String("Dienste")))
            continue;
        ++mitDiensten;
        const QStringList p = plan(d, a.text);
        EXPECT_EQ(maengel(a.text, p, GetParam().analyze && GetParam().benutzerHatDieMeisten), QStringList())
            << a.name.toStdString() << "\n  plan: " << p.join(" / ").toStdString();
    }
    // The overview's loads ran and were seen, not skipped.
    EXPECT_GT(mitDiensten, int(berichtsAnweisungen().size()));
}

INSTANTIATE_TEST_SUITE_P(Statistik, BerichtPlaene,
                         ::testing::Values(Bestand{"OhneAnalyze", false, 1, true},
                                           Bestand{"MitAnalyze", true, 1, true},
                                           Bestand{"MitAnalyzeZehnBenutzer", true, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rules themselves, on plans SQLite gives for such statements.
TEST(BerichtPlanRegeln, TellAFullScanAndAWalkPerEmployerFromTheEmployersIndex)
{
    const QString proGemeinde = QStringLiteral("… WHERE b.benutzer_id = 1 AND d.gemeinde_id = 3 …");
    const QString alle = QStringLiteral("… WHERE b.benutzer_id = 1 AND d.gemeinde_id = g.gemeinde_id …");
    const struct {
        const QString& anweisung;
        QStringList plan;
        bool gut;
    } faelle[] = {
        {proGemeinde,
         {"SEARCH b USING INTEGER PRIMARY KEY (rowid=?)",
          "SEARCH d USING INDEX idx_dienste_gemeinde (gemeinde_id=?)"},
         true},
        {proGemeinde, {"SEARCH d USING INDEX idx_dienste_beginn (benutzer_id=?)"}, false},
        {proGemeinde, {"SEARCH d USING INDEX idx_dienste_beginn (benutzer_id=? AND datum_von>?)"}, false},
        {proGemeinde, {"SCAN e", "SEARCH d USING INDEX idx_dienste_entgelt (entgelt_id=?)"}, false},
        {alle,
         {"SEARCH b USING INTEGER PRIMARY KEY (rowid=?)",
          "SEARCH d USING INDEX idx_dienste_beginn (benutzer_id=?)",
          "SEARCH g USING INTEGER PRIMARY KEY (rowid=?)"},
         true},
        {alle,
         {"SCAN g", "CORRELATED SCALAR SUBQUERY 1",
          "SEARCH d USING INDEX idx_dienste_gemeinde (gemeinde_id=?)"},
         true},
        {alle, {"SCAN g", "SEARCH d USING INDEX idx_dienste_beginn (benutzer_id=?)"}, false},
        {alle, {"SCAN d"}, false},
        {alle, {"SCAN d USING COVERING INDEX idx_dienste_gemeinde"}, false},
        {alle, {"SCAN g", "SCAN d USING COVERING INDEX idx_dienste_gemeinde"}, false},
        {QStringLiteral("SELECT count(*) FROM Dienste WHERE benutzer_id = ?"),
         {"SEARCH Dienste USING COVERING INDEX idx_dienste_beginn (benutzer_id=?)"},
         true},
        {QStringLiteral("SELECT count(*) FROM Dienste"), {"SCAN Dienste"}, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(maengel(f.anweisung, f.plan).isEmpty(), f.gut) << f.plan.join(" / ").toStdString();

    // A whole covering index for one user's services only where the user holds most.
    const QStringList ganz{"SCAN d USING COVERING INDEX idx_dienste_gemeinde_beginn"};
    EXPECT_TRUE(maengel(alle, ganz, true).isEmpty());
    EXPECT_FALSE(maengel(proGemeinde, ganz, true).isEmpty());
    EXPECT_FALSE(maengel(alle, {"SCAN d"}, true).isEmpty());
}

} // namespace
