// The PDF report read back with poppler: counts, period, extra durations,
// check boxes, sender block, metadata, saving and failures.

#include "bericht_fixture.h"
#include "datenbank/database.h"
#include "fehler/fehler.h"
#include "pdf_leser.h"
#include "pdf_ostelbing_export/pdf_export_daten.h"
#include "pdf_ostelbing_export/pdf_service.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

using S = BerichtFixture::Spalten;

// Catalogue ids (see BerichtFixture::katalog).
constexpr qint64 kHauptgottesdienstA = 1;
constexpr qint64 kOhneAbendmahlB = 3;
constexpr qint64 kPredigtC = 5;
constexpr qint64 kTaufeBis30 = 10;
constexpr qint64 kTrauungUeber60 = 17;
constexpr qint64 kBeerdigungUeber45 = 20;
constexpr qint64 kInstrumentalI = 22;
constexpr qint64 kVokalV = 27;

// The form prints these ten underscores where a count is zero, so a test expects kKeine and not
// "0".
const QString kKeine = QStringLiteral("__________");

// The count printed in front of a group's first text line in section 1.
QString anzahl(const QString& formular, const QString& gruppe)
{
    // Only the first line of each group's text is searched for, since a longer text wraps. The
    // pattern takes the word between the star and that text. A missing line gives "(keine Zeile)",
    // which equals neither a number nor kKeine, so the comparison fails and says why. An unknown
    // group would look up an empty text and match the first starred line.
    static const QMap<QString, QString> zeilen = {
        {QStringLiteral("A"), QStringLiteral("Hauptgottesdienst mit anschließendem Abendmahl")},
        {QStringLiteral("B"), QStringLiteral("Hauptgottesdienst ohne Abendmahl")},
        {QStringLiteral("C"), QStringLiteral("Predigt-, Tageszeiten-")},
        {QStringLiteral("D"), QStringLiteral("Taufe, Trauung, Beerdigung")},
    };
    const QRegularExpression muster(QStringLiteral("\\*\\s+(\\S+)\\s+") +
                                    QRegularExpression::escape(zeilen[gruppe]));
    const auto treffer = muster.match(formular);
    return treffer.hasMatch() ? treffer.captured(1) : QStringLiteral("(keine Zeile)");
}

// The three counts of section 2 (art "Chorprobe") or 3 ("Intrumentalprobe"):
// at least 90, at least 60 and less than 60 minutes.
QStringList chorAnzahlen(const QString& formular, const QString& art)
{
    // The whole wording up to the limit is part of the pattern, which keeps "mind. 60 Min." apart
    // from "weniger als 60 Min.". art goes in unescaped and must be spelled exactly as the form
    // prints it. The result has three entries in the order of the limits, with "(keine Zeile)" for
    // a line not found.
    QStringList anzahlen;
    for (const char* dauer : {"mind. 90 Min.", "mind. 60 Min.", "weniger als 60 Min."}) {
        const QRegularExpression muster(QStringLiteral("\\*\\s+(\\S+)\\s+") + art +
                                        QStringLiteral(" mit einer Dauer von ") +
                                        QRegularExpression::escape(QLatin1String(dauer)));
        const auto treffer = muster.match(formular);
        anzahlen << (treffer.hasMatch() ? treffer.captured(1) : QStringLiteral("(keine Zeile)"));
    }
    return anzahlen;
}

// MultilineOption lets ^ and $ match at line ends inside the text. \s matches line breaks as well,
// so a pattern with \s+ between two words may also match across two lines.
bool hatZeile(const QString& text, const QString& muster)
{
    return QRegularExpression(muster, QRegularExpression::MultilineOption).match(text).hasMatch();
}

// Gives the tests one musician with complete data and two employers. A test first records services
// with dienst and then has bericht make and parse the document, since a report shows what the
// database holds at that moment.
class PdfBerichtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.katalog();
        // Dates are stored as numbers of the form yyyymmdd: 20150612 comes out as 12.06.2015 on
        // the form, 20100901 as 01.09.2010.
        benutzerId = f.benutzer({{QStringLiteral("name"), QStringLiteral("mhuber")},
                                 {QStringLiteral("vorname"), QStringLiteral("Maria")},
                                 {QStringLiteral("nachname"), QStringLiteral("Huber")},
                                 {QStringLiteral("strasse"), QStringLiteral("Kirchweg 3")},
                                 {QStringLiteral("ort"), QStringLiteral("12345 Lindmoos")},
                                 {QStringLiteral("organist"), 1},
                                 {QStringLiteral("chorleiter"), 0},
                                 {QStringLiteral("pruefung"), QStringLiteral("C-Prüfung")},
                                 {QStringLiteral("pruefungsjahr"), 20150612},
                                 {QStringLiteral("berufstart"), 20100901}});
        // St. Martin is created before Maria-Hilf and so has the lower id. The forms come in the
        // order of these ids, and the tests take formulare[0] for St. Martin on that ground when
        // both are ticked.
        martin = f.gemeinde({{QStringLiteral("name"), QStringLiteral("St. Martin")},
                             {QStringLiteral("km"), QStringLiteral("12.5")},
                             {QStringLiteral("taetigseit"), 20120101}});
        mariaHilf = f.gemeinde({{QStringLiteral("name"), QStringLiteral("Maria-Hilf")}});
    }

    void dienst(qint64 gemeinde, qint64 entgelt, const QDateTime& von, int minuten = 60)
    {
        f.dienst(benutzerId, gemeinde, entgelt, von, von.addSecs(minuten * 60));
    }

    PdfLeser bericht(QList<qint64> gemeinden, std::optional<QDateTime> von = {},
                     std::optional<QDateTime> bis = {})
    {
        return PdfLeser(f.dokument({benutzerId, gemeinden, von, bis}));
    }

    BerichtFixture f;
    qint64 benutzerId = 0;
    qint64 martin = 0;
    qint64 mariaHilf = 0;
};

TEST_F(PdfBerichtTest, TwoEmployersGiveTwoFormsEachWithItsOwnCounts)
{
    const QDateTime t = BerichtFixture::zeit(2024, 6, 2);
    dienst(martin, kHauptgottesdienstA, t);
    dienst(martin, kHauptgottesdienstA, t.addDays(7));
    dienst(martin, kOhneAbendmahlB, t.addDays(14));
    dienst(martin, kBeerdigungUeber45, t.addDays(1));
    dienst(martin, kInstrumentalI, t.addDays(2)); // groups I and V count in sections 2 and 3 only
    dienst(martin, kVokalV, t.addDays(3));
    dienst(mariaHilf, kPredigtC, t);
    dienst(mariaHilf, kPredigtC, t.addDays(7));
    dienst(mariaHilf, kPredigtC, t.addDays(14));

    // Ids given in reverse: the forms still follow the order of the employer rows.
    const PdfLeser pdf = bericht({mariaHilf, martin});
    ASSERT_TRUE(pdf.gueltig());
    const QStringList formulare = pdf.formulare();
    ASSERT_EQ(formulare.size(), 2);

    // Each form starts at the top of a fresh page.
    int anfaenge = 0;
    // formulare() gives the text of the forms but does not tell where on a page a form begins. A
    // page whose text starts with the sender's heading does, and two of them mean that the second
    // form did not follow on the first one's last page.
    for (int i = 0; i < pdf.seiten(); ++i) {
        if (pdf.text(i).trimmed().startsWith(QStringLiteral("Absender (KirchenmusikerIn)")))
            ++anfaenge;
    }
    EXPECT_EQ(anfaenge, 2);

    const QString& erstes = formulare[0];
    EXPECT_TRUE(erstes.contains(QStringLiteral("St. Martin")));
    EXPECT_EQ(anzahl(erstes, QStringLiteral("A")), QStringLiteral("2"));
    EXPECT_EQ(anzahl(erstes, QStringLiteral("B")), QStringLiteral("1"));
    EXPECT_EQ(anzahl(erstes, QStringLiteral("C")), kKeine);
    EXPECT_EQ(anzahl(erstes, QStringLiteral("D")), QStringLiteral("1"));
    EXPECT_TRUE(hatZeile(erstes, QStringLiteral("Beerdigung mehr als 45 Min\\.\\s+0,5")));

    const QString& zweites = formulare[1];
    EXPECT_TRUE(zweites.contains(QStringLiteral("Maria-Hilf")));
    EXPECT_FALSE(zweites.contains(QStringLiteral("St. Martin")));
    EXPECT_EQ(anzahl(zweites, QStringLiteral("A")), kKeine);
    EXPECT_EQ(anzahl(zweites, QStringLiteral("B")), kKeine);
    EXPECT_EQ(anzahl(zweites, QStringLiteral("C")), QStringLiteral("3"));
    EXPECT_EQ(anzahl(zweites, QStringLiteral("D")), kKeine);
    EXPECT_FALSE(zweites.contains(QStringLiteral("Beerdigung mehr als 45 Min.")));
}

// A month with two long rehearsals, a short one and an instrumental one;
// one before the month and one at another employer count nowhere here.
TEST_F(PdfBerichtTest, ChoirRehearsalsFillSectionsTwoAndThree)
{
    const QDateTime t = BerichtFixture::zeit(2026, 12, 3, 19);
    // Sections 2 and 3 sort by length: 90 and 120 minutes are the two in the first line of St.
    // Martin's choir rehearsals, 45 the one in the third, and the instrumental 75 falls in the
    // middle line of its own section. The 120 minutes a month earlier, on 3 November, lie before
    // the period.
    dienst(martin, kVokalV, t, 90);
    dienst(martin, kVokalV, t.addDays(7), 120);
    dienst(martin, kVokalV, t.addDays(14), 45);
    dienst(martin, kInstrumentalI, t.addDays(1), 75);
    dienst(martin, kVokalV, t.addMonths(-1), 120);
    dienst(mariaHilf, kInstrumentalI, t, 30);
    dienst(martin, kHauptgottesdienstA, t.addDays(3));

    const QStringList formulare = bericht({martin, mariaHilf}, BerichtFixture::zeit(2026, 12, 1, 0),
                                          BerichtFixture::zeit(2026, 12, 31, 23, 59))
                                      .formulare();
    ASSERT_EQ(formulare.size(), 2);
    EXPECT_EQ(chorAnzahlen(formulare[0], QStringLiteral("Chorprobe")), (QStringList{"2", kKeine, "1"}));
    EXPECT_EQ(chorAnzahlen(formulare[0], QStringLiteral("Intrumentalprobe")),
              (QStringList{kKeine, "1", kKeine}));
    // The rehearsals leave section 1 alone.
    EXPECT_EQ(anzahl(formulare[0], QStringLiteral("A")), QStringLiteral("1"));
    EXPECT_EQ(anzahl(formulare[0], QStringLiteral("D")), kKeine);
    EXPECT_EQ(chorAnzahlen(formulare[1], QStringLiteral("Chorprobe")), (QStringList{kKeine, kKeine, kKeine}));
    EXPECT_EQ(chorAnzahlen(formulare[1], QStringLiteral("Intrumentalprobe")),
              (QStringList{kKeine, kKeine, "1"}));
}

// Rehearsals of every length around the two limits, some stored by another
// program without their duration, checked against a count made here.
TEST_F(PdfBerichtTest, ChoirCountsAgreeWithAnIndependentCountAtTheLimits)
{
    struct Probe {
        qint64 entgelt;
        qint64 millisekunden;
        bool ohneDauer; // stundenGenau NULL: end minus start counts
    };
    const qint64 minute = 60000;
    // The choir values sit one millisecond below and exactly on each limit, so a comparison with >
    // in place of >=, or one on rounded minutes, changes a count. By hand the choir rehearsals
    // come to 3, 3 and 2, the instrumental ones to 2, 1 and 1.
    const QList<Probe> proben = {
        {kVokalV, 60 * minute - 1, false},    {kVokalV, 60 * minute, false},
        {kVokalV, 90 * minute - 1, false},    {kVokalV, 90 * minute, false},
        {kVokalV, 240 * minute, false},       {kVokalV, 0, false},
        {kVokalV, 75 * minute, true},         {kVokalV, 95 * minute, true},
        {kInstrumentalI, 59 * minute, false}, {kInstrumentalI, 61 * minute, true},
        {kInstrumentalI, 90 * minute, false}, {kInstrumentalI, 91 * minute, false},
    };
    const qint64 beginn = BerichtFixture::zeit(2026, 11, 2, 18).toMSecsSinceEpoch();
    std::map<qint64, std::array<int, 3>> erwartet;
    for (int i = 0; i < proben.size(); ++i) {
        const Probe& p = proben[i];
        // One rehearsal a day from 2 November on. The rows are written column by column because
        // stundenGenau has to be NULL in some of them. Where it is set, it equals the difference
        // of the two times.
        const qint64 von = beginn + i * 86400000LL;
        f.einfuegen(QStringLiteral("Dienste"),
                    {{QStringLiteral("benutzer_id"), benutzerId},
                     {QStringLiteral("gemeinde_id"), martin},
                     {QStringLiteral("entgelt_id"), p.entgelt},
                     {QStringLiteral("datum_von"), von},
                     {QStringLiteral("datum_bis"), von + p.millisekunden},
                     {QStringLiteral("stundenGenau"), p.ohneDauer ? SqlValue() : SqlValue(p.millisekunden)},
                     {QStringLiteral("km"), QString()},
                     {QStringLiteral("bemerkung"), QString()}});
        // Decided from the length alone, with both limits belonging to the longer class. The map
        // creates a missing entry with three zeros, so the first ++ of a pay rate starts from 0.
        const int stufe = p.millisekunden >= 90 * minute ? 0 : p.millisekunden >= 60 * minute ? 1 : 2;
        ++erwartet[p.entgelt][size_t(stufe)];
    }
    const auto texte = [](const std::array<int, 3>& zahlen) {
        QStringList t;
        for (const int z : zahlen)
            t << (z > 0 ? QString::number(z) : kKeine);
        return t;
    };
    const QString formular = bericht({martin}).formulare().value(0);
    EXPECT_EQ(chorAnzahlen(formular, QStringLiteral("Chorprobe")), texte(erwartet[kVokalV]));
    EXPECT_EQ(chorAnzahlen(formular, QStringLiteral("Intrumentalprobe")), texte(erwartet[kInstrumentalI]));
}

TEST_F(PdfBerichtTest, OnlyTheTickedEmployerGetsAForm)
{
    dienst(martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2));
    dienst(mariaHilf, kPredigtC, BerichtFixture::zeit(2024, 6, 2));
    const QStringList formulare = bericht({mariaHilf}).formulare();
    ASSERT_EQ(formulare.size(), 1);
    EXPECT_TRUE(formulare[0].contains(QStringLiteral("Maria-Hilf")));
}

// The forms follow the employers' ids, the order they were entered in, not
// the order of their services: neither the index on the user's starts nor
// its absence (the schema of older files) nor ANALYZE statistics move a
// parish's pages.
class PdfGemeindeFolgeTest : public PdfBerichtTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PdfGemeindeFolgeTest, FormsComeInTheOrderOfTheEmployersIds)
{
    // St. Petri gets the highest id but the earliest service, and the starts run against the ids:
    // 2019 for St. Petri, 2021 for Maria-Hilf, 2023 for St. Martin. Forms ordered by first service
    // or by time of recording would come out the other way round.
    const qint64 petri = f.gemeinde({{QStringLiteral("name"), QStringLiteral("St. Petri")}});
    // The newest employer served first, and its service was recorded first.
    dienst(petri, kPredigtC, BerichtFixture::zeit(2019, 3, 3));
    dienst(mariaHilf, kPredigtC, BerichtFixture::zeit(2021, 3, 3));
    dienst(martin, kPredigtC, BerichtFixture::zeit(2023, 3, 3));
    dienst(petri, kPredigtC, BerichtFixture::zeit(2024, 3, 3));
    // Runs after the inserts, so that ANALYZE gathers its statistics from these rows, and before
    // the report, which then has to work without the dropped index.
    f.ausfuehren(QString::fromLatin1(GetParam()));

    const QStringList formulare = bericht({petri, mariaHilf, martin}).formulare();
    ASSERT_EQ(formulare.size(), 3);
    EXPECT_TRUE(formulare[0].contains(QStringLiteral("St. Martin")));
    EXPECT_TRUE(formulare[1].contains(QStringLiteral("Maria-Hilf")));
    EXPECT_TRUE(formulare[2].contains(QStringLiteral("St. Petri")));
}

INSTANTIATE_TEST_SUITE_P(
    Plaene, PdfGemeindeFolgeTest, ::testing::Values("", "DROP INDEX idx_dienste_beginn;", "ANALYZE;"),
    [](const auto& info) {
        // GoogleTest allows letters, digits and underscores in these names and wants them unique,
        // so SQL text cannot serve as one. The names go by position: a statement added to the
        // values above needs its own branch here, or it would share "MitAnalyze".
        return std::string(info.index == 0 ? "Schema" : info.index == 1 ? "OhneBeginnIndex" : "MitAnalyze");
    });

// The period keeps exactly the services that start in it, from its start up
// to and including its end, wherever they end.
struct ZeitraumFall {
    const char* name;
    int startMinuten; // relative to the period start
    int dauerMinuten;
    bool gezaehlt;
};

// GoogleTest finds this function by the argument's type, so it has to stay in the namespace of
// ZeitraumFall. Without it a failure would print the struct's raw bytes.
void PrintTo(const ZeitraumFall& fall, std::ostream* os)
{
    *os << fall.name;
}

class PdfZeitraumTest : public PdfBerichtTest, public ::testing::WithParamInterface<ZeitraumFall> {};

TEST_P(PdfZeitraumTest, CountsOnlyServicesInsideThePeriod)
{
    const QDateTime ab = BerichtFixture::zeit(2024, 6, 1, 0, 0);
    const QDateTime bis = BerichtFixture::zeit(2024, 6, 30, 23, 59);
    const ZeitraumFall fall = GetParam();
    const QDateTime von = ab.addSecs(qint64(fall.startMinuten) * 60);
    f.dienst(benutzerId, martin, kPredigtC, von, von.addSecs(qint64(fall.dauerMinuten) * 60));

    const QStringList formulare = bericht({martin}, ab, bis).formulare();
    ASSERT_EQ(formulare.size(), 1);
    EXPECT_EQ(anzahl(formulare[0], QStringLiteral("C")), fall.gezaehlt ? QStringLiteral("1") : kKeine);
    EXPECT_TRUE(formulare[0].contains(QStringLiteral("in der Zeit vom 1.6.2024 bis 30.6.2024")));
}

// 29 days, 23 hours and 59 minutes are 43199 minutes, the way from 1 June 00:00 to 30 June 23:59.
// The figure fits a month of 30 days without a clock change and has to change together with ab and
// bis in the test.
const int kMonat = (29 * 24 + 23) * 60 + 59; // minutes from the period start to its end

// The cases sit on both ends. Start 0 and start kMonat count, -1 and kMonat + 1 do not, so both
// ends belong to the period. kMonat - 59 starts at 23:00 on the last day, ends a minute past the
// period, and counts. SpansThePeriod starts an hour early and ends an hour late and does not
// count, although it covers the whole month.
INSTANTIATE_TEST_SUITE_P(Grenzen, PdfZeitraumTest,
                         ::testing::Values(ZeitraumFall{"StartsAtTheStart", 0, 60, true},
                                           ZeitraumFall{"EndsAtTheEnd", kMonat - 60, 60, true},
                                           ZeitraumFall{"Inside", 10 * 24 * 60, 90, true},
                                           ZeitraumFall{"StartsAMinuteEarly", -1, 60, false},
                                           ZeitraumFall{"StartsInsideEndsAfterTheEnd", kMonat - 59, 60, true},
                                           ZeitraumFall{"StartsAtTheEnd", kMonat, 60, true},
                                           ZeitraumFall{"StartsAMinuteLate", kMonat + 1, 60, false},
                                           ZeitraumFall{"SpansThePeriod", -60, kMonat + 120, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PdfBerichtTest, AServiceAcrossNewYearCountsInTheYearItStarts)
{
    // Starts at 23:00 on 31 December 2024 and ends at 00:30 on 1 January 2025. The report for 2024
    // has it, the one for 2025 does not, so the service is neither counted twice nor lost between
    // two yearly reports.
    dienst(martin, kPredigtC, BerichtFixture::zeit(2024, 12, 31, 23, 0), 90);
    const auto jahr = [this](int j) {
        return bericht({martin}, BerichtFixture::zeit(j, 1, 1, 0, 0), BerichtFixture::zeit(j, 12, 31, 23, 59))
            .formulare()
            .value(0);
    };
    EXPECT_EQ(anzahl(jahr(2024), QStringLiteral("C")), QStringLiteral("1"));
    EXPECT_EQ(anzahl(jahr(2025), QStringLiteral("C")), kKeine);
}

TEST_F(PdfBerichtTest, AnEndBeforeTheStartIsRefused)
{
    dienst(martin, kPredigtC, BerichtFixture::zeit(2024, 6, 2));
    try {
        bericht({martin}, BerichtFixture::zeit(2024, 6, 30), BerichtFixture::zeit(2024, 6, 1));
        FAIL() << "no error";
    } catch (const Fehler& e) {
        EXPECT_TRUE(e.meldung().startsWith(QStringLiteral("Der Zeitraum ist ungültig"))) << e.what();
    }
    // Equal bounds are a period of one moment, not an error.
    const QDateTime t = BerichtFixture::zeit(2024, 6, 2);
    EXPECT_EQ(anzahl(bericht({martin}, t, t).formulare().value(0), QStringLiteral("C")), QStringLiteral("1"));
}

TEST_F(PdfBerichtTest, WithoutAPeriodEveryServiceCountsAndTheDatesAreBlank)
{
    dienst(martin, kPredigtC, BerichtFixture::zeit(1999, 1, 3));
    dienst(martin, kPredigtC, BerichtFixture::zeit(2031, 12, 24));
    const QString formular = bericht({martin}).formulare().value(0);
    EXPECT_EQ(anzahl(formular, QStringLiteral("C")), QStringLiteral("2"));
    EXPECT_TRUE(hatZeile(formular, QStringLiteral("in der Zeit vom\\s+bis\\s*$")));
}

TEST_F(PdfBerichtTest, ListsCasualServicesAboveTheBaseFactorWithTheirExtraDuration)
{
    dienst(martin, kBeerdigungUeber45, BerichtFixture::zeit(2024, 6, 14)); // 2.0 − 1.5
    dienst(martin, kTrauungUeber60, BerichtFixture::zeit(2024, 6, 22));    // 2.25 − 1.5
    dienst(martin, kTaufeBis30, BerichtFixture::zeit(2024, 6, 9));         // the base itself
    const QString formular = bericht({martin}).formulare().value(0);

    // The count takes in the three casual services, while the table lists two: the baptism has the
    // base factor and thus no extra duration.
    EXPECT_EQ(anzahl(formular, QStringLiteral("D")), QStringLiteral("3"));
    EXPECT_TRUE(hatZeile(formular, QStringLiteral("Datum\\s+Kasualien\\s+Mehrdauer")));
    EXPECT_TRUE(
        hatZeile(formular, QStringLiteral("14\\.6\\.2024\\s+Beerdigung mehr als 45 Min\\.\\s+0,5\\s*$")));
    EXPECT_TRUE(
        hatZeile(formular, QStringLiteral("22\\.6\\.2024\\s+Trauung mehr als 60 Min\\.\\s+0,75\\s*$")));
    EXPECT_FALSE(formular.contains(QStringLiteral("Taufe bis 30 Min.")));
    // In start order, and without the blank line that stands in for an empty table.
    EXPECT_LT(formular.indexOf(QStringLiteral("14.6.2024")), formular.indexOf(QStringLiteral("22.6.2024")));
    EXPECT_FALSE(hatZeile(formular, QStringLiteral("^\\s*_{80}\\s*$")));
}

TEST_F(PdfBerichtTest, ExtraDurationOfNonCatalogueFactorsReadsAsTyped)
{
    // In binary floating point 2.1 - 1.5 is 0.6000000000000001. The report has to print 0,6, and
    // the \s*$ after it makes the test fail on further digits.
    const qint64 lang = f.entgelt(QStringLiteral("D"), QStringLiteral("Beerdigung mit Chor"), 2.1);
    dienst(martin, lang, BerichtFixture::zeit(2024, 6, 14));
    const QString formular = bericht({martin}).formulare().value(0);
    EXPECT_TRUE(hatZeile(formular, QStringLiteral("Beerdigung mit Chor\\s+0,6\\s*$")));
}

TEST_F(PdfBerichtTest, WithoutAnyGroupDRateSectionEightShowsHeaderAndBlankLine)
{
    // With the rates of group D gone, section 8 has nothing to list. The form then still shows the
    // table's heading, with one line of 80 underscores in place of the rows.
    f.ausfuehren(QStringLiteral("DELETE FROM EntgeltTabelle WHERE gruppe = 'D'"));
    dienst(martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2));
    const QString formular = bericht({martin}).formulare().value(0);
    EXPECT_EQ(anzahl(formular, QStringLiteral("D")), kKeine);
    EXPECT_TRUE(hatZeile(formular, QStringLiteral("Datum\\s+Kasualien\\s+Mehrdauer")));
    EXPECT_TRUE(hatZeile(formular, QStringLiteral("^\\s*_{80}\\s*$")));
}

TEST_F(PdfBerichtTest, SenderBlockEmploymentAndDistanceFollowTheStoredValues)
{
    dienst(martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2));
    dienst(mariaHilf, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2));
    const QStringList formulare = bericht({martin, mariaHilf}).formulare();
    ASSERT_EQ(formulare.size(), 2);
    const QString& martinForm = formulare[0];
    EXPECT_TRUE(hatZeile(martinForm, QStringLiteral("^\\s*Huber, Maria\\s*$")));
    EXPECT_TRUE(hatZeile(martinForm, QStringLiteral("^\\s*Kirchweg 3\\s*$")));
    EXPECT_TRUE(hatZeile(martinForm, QStringLiteral("ununterbrochen tätig seit 01\\.09\\.2010")));
    EXPECT_TRUE(hatZeile(martinForm, QStringLiteral("Abgelegt am:\\s+12\\.06\\.2015")));
    EXPECT_TRUE(
        hatZeile(martinForm, QStringLiteral("Kirchengemeinde\\s+St\\. Martin\\s+seit\\s+01\\.01\\.2012")));
    EXPECT_TRUE(hatZeile(martinForm, QStringLiteral("^\\s*12,5\\s+km\\s+Einfache Entfernung")));

    // No working-since date and no distance: the blanks of the paper form.
    const QString& mariaHilfForm = formulare[1];
    EXPECT_TRUE(
        hatZeile(mariaHilfForm, QStringLiteral("Kirchengemeinde\\s+Maria-Hilf\\s+seit\\s+________\\s*$")));
    EXPECT_TRUE(hatZeile(mariaHilfForm, QStringLiteral("^\\s*_____\\s+km\\s+Einfache Entfernung")));
}

// Texts that the Windows code page holds („“–€ and the umlauts) and texts it
// does not (Polish letters) side by side on one form, in one face.
TEST_F(PdfBerichtTest, TextsBeyondTheWindowsCodePageReadBackBesideThoseWithin)
{
    // Created last, so this parish has the highest id and the second form. Its km text is no
    // number and is printed as it stands, with the quotation marks.
    const qint64 lukasz = f.gemeinde({{QStringLiteral("name"), QStringLiteral("Św. Łukasz")},
                                      {QStringLiteral("km"), QStringLiteral("„3,5“")}});
    dienst(lukasz, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2));
    dienst(martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2));
    const QStringList formulare = bericht({martin, lukasz}).formulare();
    ASSERT_EQ(formulare.size(), 2);
    EXPECT_TRUE(hatZeile(formulare[0], QStringLiteral("Kirchengemeinde\\s+St\\. Martin\\s+seit")));
    EXPECT_TRUE(hatZeile(formulare[1], QStringLiteral("Kirchengemeinde\\s+Św\\. Łukasz\\s+seit")));
    EXPECT_TRUE(hatZeile(formulare[1], QStringLiteral("^\\s*„3,5“\\s+km\\s+Einfache Entfernung")));
}

TEST_F(PdfBerichtTest, MissingFirstOrLastNameShowsTheUserNameAndBlankLinesOnlyForEmptyFields)
{
    // A last name without a first name is not enough for the form "last, first": the sender is
    // then given by the user name. The street is empty and the town is not, so one form shows both
    // cases of the blank line checked below.
    const qint64 ohneVorname = f.benutzer({{QStringLiteral("name"), QStringLiteral("orgel42")},
                                           {QStringLiteral("vorname"), QStringLiteral("")},
                                           {QStringLiteral("nachname"), QStringLiteral("Berg")},
                                           {QStringLiteral("strasse"), QStringLiteral("")},
                                           {QStringLiteral("ort"), QStringLiteral("Lindmoos")},
                                           {QStringLiteral("berufstart"), SqlValue()}});
    f.dienst(ohneVorname, martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2),
             BerichtFixture::zeit(2024, 6, 2, 11));
    const PdfLeser pdf(f.dokument({ohneVorname, {martin}}));
    const QString formular = pdf.formulare().value(0);
    EXPECT_TRUE(hatZeile(formular, QStringLiteral("^\\s*orgel42\\s*$")));
    EXPECT_TRUE(hatZeile(formular, QStringLiteral("ununterbrochen tätig seit\\s*$")));

    // The 251 pt blank line sits just above its caption when the field is empty.
    const auto linieUeber = [&pdf](const QString& beschriftung) {
        // The strip is 240 pt wide and 4 pt high, from 3 pt above the caption's top to 1 pt below
        // it, and so narrower than the line it looks for. More than 0.15 dark means that a line is
        // drawn, less than 0.01 that there is none.
        const QRectF box = pdf.wortBox(0, beschriftung);
        return pdf.dunkelAnteil(0, QRectF(70, box.top() - 3, 240, 4));
    };
    EXPECT_GT(linieUeber(QStringLiteral("Straße")), 0.15);
    EXPECT_LT(linieUeber(QStringLiteral("Wohnort")), 0.01);
}

// Check boxes read from the rendered page: a ticked box is filled black.
class PdfCheckboxTest : public PdfBerichtTest {
protected:
    // How dark the upper left inside of the 13 pt box in front of the word is,
    // clear of its outline and of the white tick.
    static double kastenVor(const PdfLeser& pdf, const QString& wort)
    {
        const QRectF box = pdf.wortBox(0, wort);
        EXPECT_FALSE(box.isEmpty()) << wort.toStdString();
        // For a word that begins at x = 100 the box starts at 100 - 4.8 - 13 = 82.2, and the
        // sample covers 83.7 to 87.2. The box is centred on the word's height, hence half of 13
        // above the middle. A change of font size or box size on the form moves the sample off its
        // target and needs new numbers here.
        const double links = box.left() - 4.8 - 13; // two spaces of 12 pt, then the box
        const double oben = box.center().y() - 6.5;
        return pdf.dunkelAnteil(0, QRectF(links + 1.5, oben + 1.5, 3.5, 3));
    }

    QList<double> pruefungsKaesten(const SqlValue& pruefung)
    {
        // Makes a new user for each value, so the calls do not disturb each other. The result has
        // five entries in the order of the words below, 0 for "ohne" up to 4 for "A-Prüfung";
        // angekreuzt in the test is an index into it.
        const qint64 id = f.benutzer(
            {{QStringLiteral("name"), QStringLiteral("x")}, {QStringLiteral("pruefung"), pruefung}});
        f.dienst(id, martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2),
                 BerichtFixture::zeit(2024, 6, 2, 11));
        const PdfLeser pdf(f.dokument({id, {martin}}));
        QList<double> werte;
        for (const char* wort : {"ohne", "D-Prüfung", "C-Prüfung", "B-Prüfung", "A-Prüfung"})
            werte << kastenVor(pdf, QString::fromUtf8(wort));
        return werte;
    }
};

TEST_F(PdfCheckboxTest, ExactlyTheStoredExamLevelIsTicked)
{
    // Only the exact stored text ticks a level. An empty text, NULL, "ohne Prüfung" and the
    // lower-case "c-prüfung" fall back to the first box, so that the form has one tick in each
    // case.
    const struct {
        SqlValue pruefung;
        int angekreuzt;
    } faelle[] = {
        {QStringLiteral("C-Prüfung"), 2},
        {QStringLiteral("A-Prüfung"), 4},
        {QStringLiteral("ohne Prüfung"), 0},
        {QStringLiteral(""), 0},
        {SqlValue(), 0},
        {QStringLiteral("c-prüfung"), 0},
    };
    for (const auto& fall : faelle) {
        const QList<double> kaesten = pruefungsKaesten(fall.pruefung);
        for (int i = 0; i < kaesten.size(); ++i) {
            if (i == fall.angekreuzt)
                EXPECT_GT(kaesten[i], 0.5) << fall.pruefung.toText().toStdString() << " box " << i;
            else
                EXPECT_LT(kaesten[i], 0.1) << fall.pruefung.toText().toStdString() << " box " << i;
        }
    }
}

TEST_F(PdfCheckboxTest, OrganistAndChoirLeaderBoxesFollowTheFlags)
{
    // NULL counts as not set. The three rows give both boxes, neither, and the second alone, so a
    // form that tied the two boxes together or swapped them would fail.
    const struct {
        SqlValue organist;
        SqlValue chorleiter;
        bool organistKreuz;
        bool chorleiterKreuz;
    } faelle[] = {
        {1, 1, true, true},
        {0, SqlValue(), false, false},
        {SqlValue(), 1, false, true},
    };
    for (const auto& fall : faelle) {
        const qint64 id = f.benutzer({{QStringLiteral("name"), QStringLiteral("x")},
                                      {QStringLiteral("organist"), fall.organist},
                                      {QStringLiteral("chorleiter"), fall.chorleiter}});
        f.dienst(id, martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2),
                 BerichtFixture::zeit(2024, 6, 2, 11));
        const PdfLeser pdf(f.dokument({id, {martin}}));
        EXPECT_EQ(kastenVor(pdf, QStringLiteral("OrganistIn")) > 0.5, fall.organistKreuz);
        EXPECT_EQ(kastenVor(pdf, QStringLiteral("ChorleiterIn")) > 0.5, fall.chorleiterKreuz);
    }
}

TEST_F(PdfBerichtTest, IsA4WithTheEmbeddedThemeFontsCourierBoldAndTheUsersNameAsAuthor)
{
    dienst(martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2));
    // A PDF date has whole seconds, so the creation time can lie slightly before the moment read
    // here. Two seconds of room on both sides cover that.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-2);
    const PdfLeser pdf = bericht({martin});

    for (int i = 0; i < pdf.seiten(); ++i) {
        EXPECT_NEAR(pdf.seitenGroesse(i).width(), 595.2755905511811, 0.01);
        EXPECT_NEAR(pdf.seitenGroesse(i).height(), 841.8897637795275, 0.01);
    }
    QStringList namen;
    for (const auto& schrift : pdf.schriften()) {
        namen << schrift.name;
        // Courier-Bold is one of the standard fonts a PDF may name without embedding, so embedding
        // is demanded of the theme's font alone.
        if (schrift.name.contains(QStringLiteral("SourceSansPro"))) {
            EXPECT_TRUE(schrift.eingebettet) << schrift.name.toStdString();
        }
    }
    // libharu names a face "<subset tag>+<PostScript name>", bold faces with ",Bold".
    for (QString& name : namen)
        name = name.section(QLatin1Char('+'), -1);
    // Sorted because the order in which poppler lists the fonts is not part of what is tested.
    // With the subset tags gone, a face embedded twice would appear twice in the list and fail the
    // comparison.
    namen.sort();
    EXPECT_EQ(namen, QStringList({QStringLiteral("Courier-Bold"), QStringLiteral("SourceSansPro-Bold,Bold"),
                                  QStringLiteral("SourceSansPro-Regular")}));

    EXPECT_EQ(pdf.info("Title"), QStringLiteral("Kirchenmusikalische Dienste"));
    EXPECT_EQ(pdf.info("Author"), QStringLiteral("mhuber"));
    EXPECT_EQ(pdf.info("Creator"), QStringLiteral("Tavik-Dienste 1.1.0"));
    EXPECT_EQ(pdf.info("Producer"), QStringLiteral("Tavik-Dienste 1.1.0"));
    EXPECT_GE(pdf.erstellt(), vorher);
    EXPECT_LE(pdf.erstellt(), QDateTime::currentDateTime().addSecs(2));
}

TEST_F(PdfBerichtTest, SavesThroughTheDialogOrCancels)
{
    dienst(martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2));
    const QString pfad = QDir(f.plattform().documentsPath()).filePath(QStringLiteral("bericht.pdf"));

    EXPECT_EQ(f.speichern({benutzerId, {martin}}, QString()), QStringLiteral("Abbruch"));
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_EQ(f.plattform().saveFileDialog().lastTitle, QStringLiteral("Dateinamen auswählen:"));
    EXPECT_EQ(f.plattform().saveFileDialog().lastProposedName, QStringLiteral("tavik_dienst.pdf"));

    EXPECT_EQ(f.speichern({benutzerId, {martin}}, pfad),
              QStringLiteral("PDF-Datei in ") + pfad + QStringLiteral(" gespeichert."));
    const PdfLeser pdf = PdfLeser::ausDatei(pfad);
    ASSERT_TRUE(pdf.gueltig());
    EXPECT_EQ(pdf.formulare().size(), 1);
}

TEST_F(PdfBerichtTest, AFailingWriteReportsInGermanAndLeavesNoFile)
{
    dienst(martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2));
    // The folder fehlt is not created, so the file cannot be written. The error has the kind Fehlt
    // and its detail begins with the path. The check at the end looks in the folder above for a
    // PDF that was put in the wrong place.
    const QString pfad = QDir(f.plattform().documentsPath()).filePath(QStringLiteral("fehlt/bericht.pdf"));
    try {
        f.speichern({benutzerId, {martin}}, pfad);
        FAIL() << "no error";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.art(), Fehler::Art::Fehlt) << e.what();
        EXPECT_TRUE(e.detail().startsWith(pfad)) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(QDir(f.plattform().documentsPath()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST_F(PdfBerichtTest, AFailingStatementReportsInGermanAndAsksForNoFile)
{
    dienst(martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 6, 2));
    const QString pfad = QDir(f.plattform().documentsPath()).filePath(QStringLiteral("bericht.pdf"));
    // The screen loaded its rows; then the pay-rate table is gone.
    f.plattform().saveFileDialog().setNextFileName(pfad);
    // The order matters. The user and the employers are read while the tables are complete, and
    // the table is dropped afterwards, so the failure comes from a statement inside createContent.
    // The dialog already has a file name waiting: if the service asked for it before reading the
    // services, asked would be above 0 and the test would fail.
    const PdfExportDaten daten(f.datenbankPfad());
    const Benutzer benutzer = daten.getBenutzerData(benutzerId).value();
    const QList<BerichtGemeinde> gemeinden = daten.getGemeindeData(benutzerId);
    f.ausfuehren(QStringLiteral("DROP TABLE EntgeltTabelle"));
    try {
        PdfService(f.datenbankPfad())
            .createContent(benutzer, gemeinden, QList<bool>(gemeinden.size(), true), {}, {});
        FAIL() << "no error";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.meldung(), QStringLiteral("Der Datenbankzugriff ist fehlgeschlagen."));
        EXPECT_TRUE(e.detail().contains(QStringLiteral("EntgeltTabelle"))) << e.what();
    }
    EXPECT_EQ(f.plattform().saveFileDialog().asked, 0);
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

// The right edge of the text inside the framed employment box (1 pt border, 2 pt padding).
const double kKastenInnenRechts = 595.2755905511811 - 63 - 3;

// Finds a whole word, not a part of one, from index ab on and returns nullptr when there is none.
// The pointer leads into the given vector, so callers can subtract data() to get the index, and it
// is valid only as long as that vector lives unchanged.
const PdfLeser::Wort* wort(const std::vector<PdfLeser::Wort>& woerter, const QString& text, int ab = 0)
{
    for (size_t i = size_t(ab); i < woerter.size(); ++i) {
        if (woerter[i].text == text)
            return &woerter[i];
    }
    return nullptr;
}

TEST_F(PdfBerichtTest, ALongParishNameWrapsAtItsBlanksAndSeitStaysWithTheWholeDate)
{
    const QString namen[] = {
        QStringLiteral("Evangelisch-Lutherische Kirchengemeinde Sankt Nikolai"), // 53 characters
        QStringLiteral("Evangelisch-Lutherische Kirchengemeinde Sankt Nikolai und Sankt Petri zu Lindmoos "
                       "im Kirchenkreis Tavikow"), // 105 characters
    };
    for (const QString& name : namen) {
        SCOPED_TRACE(name.size());
        const qint64 gemeinde =
            f.gemeinde({{QStringLiteral("name"), name}, {QStringLiteral("taetigseit"), 20190101}});
        dienst(gemeinde, kPredigtC, BerichtFixture::zeit(2024, 6, 2));
        const PdfLeser pdf = bericht({gemeinde});
        const auto woerter = pdf.woerter(0);

        // Both names contain the word Kirchengemeinde themselves. The search takes the first one
        // on the page, which is the sentence's own, and the name is then read from the next word
        // on.
        const PdfLeser::Wort* einleitung = wort(woerter, QStringLiteral("Kirchengemeinde"));
        ASSERT_NE(einleitung, nullptr);
        const int start = int(einleitung - woerter.data());
        // The name's words follow whole and in order, none beyond the box.
        int bei = start + 1;
        // Comparing word for word finds a break inside a word, which would come back as two, as
        // well as a lost or swapped one. The half point allows for small differences in the boxes.
        for (const QString& teil : name.split(QLatin1Char(' '))) {
            ASSERT_LT(bei, int(woerter.size()));
            EXPECT_EQ(woerter[size_t(bei)].text, teil);
            EXPECT_LE(woerter[size_t(bei)].box.right(), kKastenInnenRechts + 0.5) << teil.toStdString();
            ++bei;
        }
        ASSERT_LT(bei + 1, int(woerter.size()));
        const PdfLeser::Wort& seit = woerter[size_t(bei)];
        const PdfLeser::Wort& datum = woerter[size_t(bei + 1)];
        EXPECT_EQ(seit.text, QStringLiteral("seit"));
        EXPECT_EQ(datum.text, QStringLiteral("01.01.2019"));
        EXPECT_NEAR(seit.box.top(), datum.box.top(), 1.0);
        EXPECT_LT(seit.box.right(), datum.box.left());
        EXPECT_LE(datum.box.right(), kKastenInnenRechts + 0.5);
        // Long enough to wrap: the date is on a later line than the sentence's start.
        EXPECT_GT(datum.box.top(), einleitung->box.bottom());
    }
}

// libharu takes at most 65 535 bytes of text at once: a longer word (in the
// standard font and in an embedded one) is shortened, and the report is written.
TEST_F(PdfBerichtTest, AWordLongerThanTheLibraryTakesIsShortenedAndTheReportWritten)
{
    const QString riesig = QString::fromUtf8("🎹").repeated(20000); // 80 000 bytes in UTF-8
    // Neither text has a blank at which it could wrap: 80 000 bytes for the name and 70 000 for
    // the town both exceed 65 535 as a single word. The name's character takes four bytes in UTF-8
    // but two units in a QString, so the name's size() is 40 000 and a limit counted in QString
    // units would let it through.
    const qint64 gemeinde = f.gemeinde(
        {{QStringLiteral("name"), riesig}, {QStringLiteral("ort"), QString(70000, QLatin1Char('x'))}});
    dienst(gemeinde, kPredigtC, BerichtFixture::zeit(2024, 6, 2));
    const PdfLeser pdf = bericht({gemeinde});
    EXPECT_GE(pdf.seiten(), 1);
}

TEST_F(PdfBerichtTest, ALongKindOfServiceWrapsWhileDateAndExtraDurationStayWhole)
{
    const QString art = QStringLiteral("Beerdigung mit Orgelvorspiel, Chorgesang und Auszug zur Grabstätte");
    ASSERT_EQ(art.size(), 66);
    dienst(martin, f.entgelt(QStringLiteral("D"), art, 2.25), BerichtFixture::zeit(2024, 11, 13));
    const PdfLeser pdf = bericht({martin});
    std::vector<PdfLeser::Wort> woerter;
    // The section can lie on a later page, so the pages are searched for its heading, and the loop
    // stops at the first one that has it. If none does, woerter stays empty and the check of kopf
    // fails.
    for (int s = 0; s < pdf.seiten() && woerter.empty(); ++s) {
        if (pdf.text(s).contains(QStringLiteral("Mehrdauer Kasualien")))
            woerter = pdf.woerter(s);
    }
    const PdfLeser::Wort* kopf = wort(woerter, QStringLiteral("Kasualien"));
    ASSERT_NE(kopf, nullptr);
    const int ab = int(kopf - woerter.data()) - 1;
    for (const char* ganz : {"Datum", "Mehrdauer", "13.11.2024", "0,75"})
        EXPECT_NE(wort(woerter, QString::fromUtf8(ganz), ab), nullptr) << ganz;
    const PdfLeser::Wort* datum = wort(woerter, QStringLiteral("13.11.2024"), ab);
    const PdfLeser::Wort* mehrdauer = wort(woerter, QStringLiteral("0,75"), ab);
    ASSERT_TRUE(datum && mehrdauer);

    // The kind's words, whole and between the two, over more than one line.
    QList<double> zeilen;
    int bei = int(datum - woerter.data()) + 1;
    // bei moves behind each word found, so the words have to appear in their order. Each must lie
    // between the right edge of the date and the left edge of the extra duration.
    for (const QString& teil : art.split(QLatin1Char(' '))) {
        const PdfLeser::Wort* w = wort(woerter, teil, bei);
        ASSERT_NE(w, nullptr) << teil.toStdString();
        EXPECT_GT(w->box.left(), datum->box.right()) << teil.toStdString();
        EXPECT_LT(w->box.right(), mehrdauer->box.left()) << teil.toStdString();
        // The rounded top stands for the line a word is on, so zeilen gets one entry for each
        // line, however many words it holds. The first entry belongs to the first line, where the
        // date has to be.
        if (!zeilen.contains(std::round(w->box.top())))
            zeilen << std::round(w->box.top());
        bei = int(w - woerter.data()) + 1;
    }
    EXPECT_GE(zeilen.size(), 2);
    EXPECT_NEAR(datum->box.top(), zeilen.first(), 2.0);
    EXPECT_LE(mehrdauer->box.right(), 595.2755905511811 - 63 + 0.5);
}

// However long section 8 grows, the parish office's part shares its page with
// the musician's signature, and every page names musician, parish, period and
// its place in its copy of the form.
TEST_F(PdfBerichtTest, EveryPageHasItsFooterAndTheParishBlockStaysWithTheSignature)
{
    // Captures the parish, the page's number and the number of pages in its copy of the form. The
    // $ ties the pattern to the end of the page's text, so the footer has to be the last thing on
    // the page.
    const QRegularExpression fuss(QStringLiteral(
        "Huber, Maria · (.+) · Zeitraum 1\\.1\\.2024 bis 31\\.12\\.2024\\s+Seite (\\d+) von (\\d+)\\s*$"));
    int dreiSeitig = 0;
    // Eleven reports with 0, 3, 6 and up to 30 entries in section 8 push the parish office's block
    // further down each time. The services of the round before are deleted first, since they would
    // add to the next count.
    for (int zeilen = 0; zeilen <= 30; zeilen += 3) {
        SCOPED_TRACE(zeilen);
        f.ausfuehren(QStringLiteral("DELETE FROM Dienste"));
        for (int i = 0; i < zeilen; ++i)
            dienst(martin, kBeerdigungUeber45, BerichtFixture::zeit(2024, 1, 1).addDays(i));
        dienst(martin, kHauptgottesdienstA, BerichtFixture::zeit(2024, 3, 1));
        dienst(mariaHilf, kPredigtC, BerichtFixture::zeit(2024, 3, 1));
        const PdfLeser pdf = bericht({martin, mariaHilf}, BerichtFixture::zeit(2024, 1, 1, 0, 0),
                                     BerichtFixture::zeit(2024, 12, 31, 23, 59));

        struct Seite {
            QString gemeinde;
            int nr;
            int von;
        };
        QList<QList<Seite>> formulare;
        for (int s = 0; s < pdf.seiten(); ++s) {
            const QString text = pdf.text(s);
            const auto treffer = fuss.match(text.trimmed());
            ASSERT_TRUE(treffer.hasMatch()) << "page " << s << "\n" << text.toStdString();
            const Seite seite{treffer.captured(1), treffer.captured(2).toInt(), treffer.captured(3).toInt()};
            // The numbering starts again with each form, so a page numbered 1 opens a new list.
            // The document's first page must be a 1, or there would be no list to append to.
            if (seite.nr == 1)
                formulare.append(QList<Seite>());
            ASSERT_FALSE(formulare.isEmpty());
            formulare.last().append(seite);
            // The musician and the parish office each sign beside an "Ort, Datum"; finding two on
            // this page means that both signatures are together. The block must also be on the
            // last page of its form.
            if (text.contains(QStringLiteral("Vom Pfarramt auszufüllen"))) {
                EXPECT_EQ(text.count(QStringLiteral("Ort, Datum")), 2) << "page " << s;
                EXPECT_EQ(seite.nr, seite.von) << "page " << s;
            }
        }
        ASSERT_EQ(formulare.size(), 2);
        const QString gemeinden[] = {QStringLiteral("St. Martin"), QStringLiteral("Maria-Hilf")};
        for (int i = 0; i < 2; ++i) {
            for (int k = 0; k < formulare[i].size(); ++k) {
                EXPECT_EQ(formulare[i][k].gemeinde, gemeinden[i]);
                EXPECT_EQ(formulare[i][k].nr, k + 1);
                EXPECT_EQ(formulare[i][k].von, formulare[i].size());
            }
        }
        // Guards the test itself: if no round gave three pages, the page breaks would not have
        // been tried far enough, and the checks above would pass without saying much.
        if (formulare[0].size() >= 3)
            ++dreiSeitig;
    }
    EXPECT_GT(dreiSeitig, 0) << "section 8 should have grown onto a third page";
}

} // namespace
