/*
 * Checks the yearly overview from its smallest parts upwards: reading kilometre texts, the
 * allowance of a year and German number texts, then loading a year from a database, and last the
 * CSV and PDF made from it. The fixture tests write a sample database before each test and load it
 * through JahresUebersicht::lade, whose result is passed on to the text and CSV functions. The two
 * JahresZahlen tests use extreme doubles instead and share gelesen, which turns a shown number
 * back into a value so that it can be compared with the input.
 */
#include "berichte/ortszeit.h"
#include "daten/jahres_uebersicht_daten.h"
#include "fehler/fehler.h"
#include "jahres_beispiel.h"
#include "jahresuebersicht/freibetrag.h"
#include "jahresuebersicht/jahres_csv.h"
#include "jahresuebersicht/jahres_pdf.h"
#include "jahresuebersicht/jahres_texte.h"
#include "jahresuebersicht/jahres_uebersicht.h"
#include "jahresuebersicht/kilometer.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

// Global, where the test framework finds it for QString: failures show the text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// An empty, blank or missing text counts 0 km without complaint, while a text that cannot be read
// also counts 0 but sets keineZahl, so the two cases stay distinguishable.
TEST(Kilometer, LiestDeutscheUndEnglischeDezimalzahlen)
{
    struct Fall {
        std::optional<QString> text;
        double km;
        bool keineZahl;
    };
    // A unit after the number is accepted, but not a word before it or a unit alone. "1.234,5" is
    // refused, because taking either mark for the decimal one would give a very different
    // distance.
    const Fall faelle[] = {
        {QStringLiteral("12,5"), 12.5, false},
        {QStringLiteral("12.5"), 12.5, false},
        {QStringLiteral("7"), 7.0, false},
        {QStringLiteral(" 7,25 "), 7.25, false},
        {QStringLiteral("3 km"), 3.0, false},
        {QStringLiteral(",5"), 0.5, false},
        {QString(), 0.0, false},
        {std::nullopt, 0.0, false},
        {QStringLiteral("   "), 0.0, false},
        {QStringLiteral("ca. 5"), 0.0, true},
        {QStringLiteral("1.234,5"), 0.0, true},
        {QStringLiteral("-5"), 0.0, true},
        {QStringLiteral(","), 0.0, true},
        {QStringLiteral("km"), 0.0, true},
        {QStringLiteral("1e3"), 0.0, true},
        {QStringLiteral("zwölf"), 0.0, true},
    };
    for (const Fall& f : faelle) {
        const Kilometer k = Kilometer::lies(f.text);
        // The text is optional, so it is dereferenced for the failure message only when it is
        // there.
        EXPECT_DOUBLE_EQ(k.km, f.km) << (f.text ? f.text->toStdString() : "NULL");
        EXPECT_EQ(k.keineZahl, f.keineZahl) << (f.text ? f.text->toStdString() : "NULL");
    }
}

TEST(Freibetrag, WechseltAnDenJahresgrenzen)
{
    // Both sides of each change are listed, such as 2020 with 2400 and 2021 with 3000. 1995 and
    // 2040 show that the first and last amounts go on beyond the outermost changes.
    const std::pair<int, double> faelle[] = {
        {2006, 1848.0}, {2007, 2100.0}, {2012, 2100.0}, {2013, 2400.0}, {2020, 2400.0},
        {2021, 3000.0}, {2025, 3000.0}, {2026, 3300.0}, {2040, 3300.0}, {1995, 1848.0},
    };
    for (const auto& [jahr, euro] : faelle)
        EXPECT_DOUBLE_EQ(uebungsleiterFreibetrag(jahr), euro) << jahr;
}

TEST(JahresTexte, RundetErstBeimZeigenAufCent)
{
    EXPECT_EQ(JahresTexte::zahl(2140.0, 2), QStringLiteral("2.140,00"));
    // 0.125 is exact in binary, so this is a true tie, and it goes away from zero.
    EXPECT_EQ(JahresTexte::zahl(0.125, 2), QStringLiteral("0,13"));
    EXPECT_EQ(JahresTexte::zahl(1234567.891, 2, false), QStringLiteral("1234567,89"));
    // The double nearest to 19.95 lies slightly below it, yet the text must round as the written
    // decimal does and carry into the whole part: 20,0 and not 19,9.
    EXPECT_EQ(JahresTexte::zahl(19.95, 1), QStringLiteral("20,0"));
    EXPECT_EQ(JahresTexte::zahl(-3.5, 2), QStringLiteral("-3,50"));
    EXPECT_EQ(JahresTexte::euro(3300.0), QStringLiteral("3.300,00 €"));
    EXPECT_EQ(JahresTexte::keineZahl(2), QStringLiteral("2 Kilometerangaben sind keine Zahl und zählen 0."));
    EXPECT_EQ(JahresTexte::keineZahl(1), QStringLiteral("1 Kilometerangabe ist keine Zahl und zählt 0."));
    // With nothing to report the sentence is empty, so a caller can test for that instead of the
    // count.
    EXPECT_EQ(JahresTexte::keineZahl(0), QString());
}

// Gives each test its own folder and database, so rows added or changed by one test cannot reach
// another.
class JahresUebersichtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works in a folder
        // that could not be made.
        ASSERT_TRUE(ordner.isValid());
        pfad = QDir(ordner.path()).filePath(QStringLiteral("tavikdienste.db"));
        b = JahresBeispiel::schreibe(pfad);
    }
    // Removes the folder with the database in it when the fixture is destroyed.
    QTemporaryDir ordner;
    QString pfad;
    JahresBeispiel b;
};

TEST_F(JahresUebersichtTest, JahreNachOrtszeitNeuesteZuerst)
{
    EXPECT_EQ(JahresUebersicht::ladeJahre(pfad, b.maxi), (QList<int>{2026, 2025}))
        << "2025 by New Year's Eve in local time; the deleted pay rate's service adds no year";
    // A user id without any services yields an empty list, not an error.
    EXPECT_TRUE(JahresUebersicht::ladeJahre(pfad, 4711).isEmpty());

    // Starts another program may have stored: each year is found once, the
    // years between are skipped, and nothing makes the search go round.
    Database db = Database::open(pfad);
    // The start is an SqlValue because SQLite can hold integers, reals, text or NULL in a column,
    // and the cases below use each of them. The pay rate defaults to 1, so a row normally differs
    // only in its start.
    const auto dienst = [&](const SqlValue& von, qint64 entgelt = 1) {
        db.execute(
            "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von) VALUES (?, ?, ?, ?)",
            {b.maxi, b.marien, entgelt, von});
    };
    // Lies before 1970, so a search that began at the epoch would miss it.
    dienst(JahresBeispiel::ms(1969, 6, 1, 10, 0));
    // A real with a fraction is still a usable start, and 2001 must appear in the list.
    dienst(double(JahresBeispiel::ms(2001, 5, 1, 10, 0)) + 0.5);
    // Without a matching pay rate the service is left out, so 2031 is missing from the expected
    // years.
    dienst(JahresBeispiel::ms(2031, 1, 1, 10, 0), 999); // no such pay rate
    dienst(QStringLiteral("gestern"));
    dienst(SqlValue());
    // Beyond the range of a signed 64-bit integer, about 9.22e18, so such a start cannot simply be
    // converted to one.
    dienst(1e19);
    dienst(-1e19);
    dienst(std::numeric_limits<double>::infinity());
    EXPECT_EQ(JahresUebersicht::ladeJahre(pfad, b.maxi), (QList<int>{2026, 2025, 2001, 1969}))
        << "a start that is no day (text, ±1e19, infinity) is no year";
}

TEST_F(JahresUebersichtTest, SummenJeDienstgeberUndMonat)
{
    // The months are indexed from 0, so monate[0] is January and monate[3] April, both per
    // employer and for the year as a whole.
    const JahresUebersicht u = JahresUebersicht::lade(pfad, b.maxi, 2026);
    ASSERT_EQ(u.gemeinden.size(), 2);
    const auto& marien = u.gemeinden[0];
    const auto& hirten = u.gemeinden[1];
    EXPECT_EQ(marien.name, QStringLiteral("St. Marien"));
    EXPECT_EQ(hirten.name, QStringLiteral("Zum Guten Hirten"));

    // 00:15 on New Year's Day is January, 23:59 on 31 January too, 00:00 on 1 February is February.
    EXPECT_EQ(marien.monate[0].dienste, 1);
    EXPECT_DOUBLE_EQ(marien.monate[0].km, 12.5);
    EXPECT_EQ(hirten.monate[0].dienste, 1);
    EXPECT_EQ(hirten.monate[1].dienste, 1);
    EXPECT_EQ(marien.monate[3].dienste, 0) << "the service of the deleted pay rate";

    // The totals join both employers: 2 + 3 services, 5 + 7 hours and 12.5 + 7 km. At 20 € an
    // hour, 12 hours make 240 €.
    EXPECT_EQ(u.gesamt.dienste, 5);
    EXPECT_DOUBLE_EQ(u.gesamt.stunden, 12.0);
    EXPECT_DOUBLE_EQ(u.gesamt.km, 19.5);
    EXPECT_DOUBLE_EQ(*u.verguetung(u.gesamt), 240.0);
    EXPECT_EQ(u.monate[0].dienste, 2);

    // Each service has an entry here, even one without kilometres, and the entries run by date.
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(u.fahrten.size(), 5u);
    EXPECT_EQ(u.fahrten.front().datum, QDate(2026, 1, 1));
    EXPECT_EQ(u.fahrten.back().datum, QDate(2026, 12, 24));
    EXPECT_EQ(u.keineZahl, 1);
    EXPECT_TRUE(u.fahrten[1].keineZahl);
    // The unreadable text is kept as it was entered, although it adds 0 to the sum.
    EXPECT_EQ(*u.fahrten[1].kmText, QStringLiteral("ca. 5"));
    EXPECT_FALSE(u.fahrten[2].keineZahl) << "an empty km text is no trip, not a wrong entry";

    const JahresUebersicht vorjahr = JahresUebersicht::lade(pfad, b.maxi, 2025);
    EXPECT_EQ(vorjahr.gesamt.dienste, 1);
    EXPECT_DOUBLE_EQ(vorjahr.gesamt.km, 12.5);
}

TEST_F(JahresUebersichtTest, CsvZeilen)
{
    const QByteArray csv = JahresCsv::text(JahresUebersicht::lade(pfad, b.maxi, 2026));
    // The UTF-8 byte order mark takes three bytes, which mid(3) strips before the text is
    // compared.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    // Only months with services get a row, each employer closes with its sum, and the total row
    // leaves the month empty. The last empty string comes from the line break after the final row.
    EXPECT_EQ(QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n")),
              (QStringList{
                  "Dienstgeber;Monat;Dienste;Stunden;Vergütung;Kilometer",
                  "St. Marien;1;1;3,00;60,00;12,5",
                  "St. Marien;3;1;2,00;40,00;0,0",
                  "St. Marien;Summe;2;5,00;100,00;12,5",
                  "Zum Guten Hirten;1;1;2,00;40,00;0,0",
                  "Zum Guten Hirten;2;1;2,00;40,00;0,0",
                  "Zum Guten Hirten;12;1;3,00;60,00;7,0",
                  "Zum Guten Hirten;Summe;3;7,00;140,00;7,0",
                  "Gesamt;;5;12,00;240,00;19,5",
                  "",
              }));
}

TEST_F(JahresUebersichtTest, OhneStundensatzKeineVerguetung)
{
    // A missing hourly rate must stay apart from a rate of 0: pay and share of the allowance have
    // no value, and the CSV leaves the pay field empty while hours and kilometres are still given.
    const JahresUebersicht u = JahresUebersicht::lade(pfad, b.moritz, 2026);
    EXPECT_FALSE(u.verguetung(u.gesamt));
    EXPECT_FALSE(u.freibetragAnteil());
    EXPECT_EQ(JahresTexte::ueberschritten(u), QString());
    const QStringList zeilen = QString::fromUtf8(JahresCsv::text(u).mid(3)).split(QStringLiteral("\r\n"));
    // The header is skipped, and the next three rows are all there is: one month, the employer's
    // sum and the total.
    EXPECT_EQ(zeilen.mid(1, 3), (QStringList{"St. Marien;5;1;2,00;;3,0", "St. Marien;Summe;1;2,00;;3,0",
                                             "Gesamt;;1;2,00;;3,0"}));
}

TEST_F(JahresUebersichtTest, FreibetragUndUeberschreitung)
{
    // Not const, since the rate is changed below in memory only. The texts follow at once, so they
    // work out the pay when called and keep no sum from loading.
    JahresUebersicht u = JahresUebersicht::lade(pfad, b.maxi, 2026);
    EXPECT_EQ(JahresTexte::freibetrag(u),
              QStringLiteral("240,00 € von 3.300,00 € Übungsleiterfreibetrag (geschätzt)"));
    EXPECT_EQ(JahresTexte::ueberschritten(u), QString());
    // 12 × 286.6666666 is 3439.9999992, shown as 3.440,00. The excess of 139.9999992 is likewise
    // rounded only when shown, which gives 140,00.
    u.benutzer->stundenSatz = 286.6666666; // 12 h: 3.439,99 €
    EXPECT_EQ(JahresTexte::freibetrag(u),
              QStringLiteral("3.440,00 € von 3.300,00 € Übungsleiterfreibetrag (geschätzt)"));
    EXPECT_EQ(JahresTexte::ueberschritten(u),
              QStringLiteral("Der Freibetrag ist um 140,00 € überschritten."));
    // 12 × 275 is 3300, and reaching the allowance does not yet exceed it.
    u.benutzer->stundenSatz = 275.0; // exactly the allowance
    EXPECT_EQ(JahresTexte::ueberschritten(u), QString());
    EXPECT_DOUBLE_EQ(*u.freibetragAnteil(), 1.0);
}

TEST_F(JahresUebersichtTest, CsvFeldMitSemikolonWirdZitiert)
{
    // A field with a separator or quotes is put in quotes and its inner quotes are doubled, or the
    // semicolon would start a new column.
    EXPECT_EQ(JahresCsv::feld(QStringLiteral("Kirche; Nord \"alt\"")),
              QStringLiteral("\"Kirche; Nord \"\"alt\"\"\""));
    EXPECT_EQ(JahresCsv::feld(QStringLiteral("St. Marien")), QStringLiteral("St. Marien"));
}

TEST_F(JahresUebersichtTest, FehlendeDateiMeldetFehler)
{
    // A missing file must reach the caller as an exception, not as a year without services.
    EXPECT_THROW(JahresUebersicht::lade(QDir(ordner.path()).filePath("fehlt.db"), b.maxi, 2026), Fehler);
}

// The figure a text shows, read back: German digits with "." between
// thousands and "," before the places; none when it is not such a number.
std::optional<long double> gelesen(const QString& text, int stellen, bool gruppiert)
{
    // The first group has one to three digits and each later one exactly three, so a misplaced
    // point fails. Both patterns are static and thus built once for the many calls below.
    static const QRegularExpression mitPunkten(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d+$"));
    static const QRegularExpression ohne(QStringLiteral("^-?\\d+,\\d+$"));
    // The patterns allow any number of places; the length of the part after the comma settles
    // that.
    if (!(gruppiert ? mitPunkten : ohne).match(text).hasMatch() || text.section(u',', 1).size() != stellen)
        return std::nullopt;
    bool ok = false;
    // The points go first, because the comma then becomes one: "1.234,50" turns into "1234,50" and
    // then "1234.50".
    const long double wert = QString(text).remove(u'.').replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<long double>(wert) : std::nullopt;
}

// Every value a REAL column may hold, shown with one or two places: either
// the number rounded at its last place (within half a unit and the double's
// own rounding), or "—" exactly when the value is no finite number or too
// large to be counted in units of its last place; never anything else.
TEST(JahresZahlen, JedeZahlIstRichtigGerundetOderEinStrich)
{
    // Up to 2^53 a double can hold every whole number; above it, gaps appear.
    const double zweiHoch53 = 9007199254740992.0;
    // The limit applies to the value in units of its last place. 2^53 / 100 + 1 is therefore too
    // large for two places but still fine for one, and 2^53 - 1 is too large for both.
    std::vector<double> werte = {1e19,
                                 -1e19,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(),
                                 zweiHoch53 - 1,
                                 std::nextafter(zweiHoch53, 1e300),
                                 -zweiHoch53 + 1,
                                 zweiHoch53 / 100 - 1,
                                 zweiHoch53 / 100 + 1,
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min(),
                                 -0.0,
                                 0.125,
                                 -0.125,
                                 0.005,
                                 1.005,
                                 -240.0};
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 zufall(31);
    for (int i = 0; i < 20000; ++i) {
        // The shift leaves 53 random bits, which makes a fraction from 0 up to but not including
        // 1. The exponent from -20 to 99 then spreads the values over both sides of the limit.
        const double betrag =
            std::ldexp(double(zufall() >> 11) / double(1ULL << 53), int(zufall() % 120) - 20);
        werte.push_back(zufall() % 2 ? betrag : -betrag);
        const quint64 bits = zufall();
        double roh;
        // Any bit pattern may come out, including NaN, infinities and the tiniest numbers. Copying
        // the bytes avoids reading an integer through a pointer to double, which C++ does not
        // allow.
        std::memcpy(&roh, &bits, sizeof roh);
        werte.push_back(roh);
    }
    for (const double wert : werte) {
        for (const int stellen : {1, 2}) {
            for (const bool gruppiert : {true, false}) {
                const QString text = JahresTexte::zahl(wert, stellen, gruppiert);
                const long double einheit = std::pow(10.0L, -stellen);
                const bool zaehlbar =
                    std::isfinite(wert) && std::fabs((long double)wert / einheit) < zweiHoch53;
                if (!zaehlbar) {
                    EXPECT_EQ(text, QStringLiteral("—")) << wert;
                    continue;
                }
                const auto zahl = gelesen(text, stellen, gruppiert);
                ASSERT_TRUE(zahl) << wert << " → " << text.toStdString();
                // A tie uses up the whole half unit: 0.125 shown as 0,13 is off by 0.005. The
                // second term grows with the value and covers the rounding of the double itself.
                EXPECT_LE(std::fabs(*zahl - (long double)wert),
                          einheit / 2 + std::fabs((long double)wert) * 0x1p-51L)
                    << wert << " → " << text.toStdString();
            }
        }
    }
}

// The overview of a database that holds such values in its hourly rate, an
// hour factor or a km text, negative rates among them: both documents are
// made with figures that read back as numbers, or refused with a sentence
// naming the figure; the screen's texts show "—" in its place.
TEST(JahresZahlen, DokumenteNurMitZahlen)
{
    const double zweiHoch53 = 9007199254740992.0;
    // Each value serves once as rate with each value as factor, which makes 81 databases.
    const std::vector<SqlValue> werte = {SqlValue(20.0),
                                         SqlValue(-20.0),
                                         SqlValue(1e19),
                                         SqlValue(-1e19),
                                         SqlValue(std::numeric_limits<double>::infinity()),
                                         SqlValue(-std::numeric_limits<double>::infinity()),
                                         SqlValue(std::numeric_limits<double>::quiet_NaN()),
                                         SqlValue(zweiHoch53 - 1),
                                         SqlValue(zweiHoch53 + 2)};
    QTemporaryDir ordner;
    int gemacht = 0;
    int abgelehnt = 0;
    for (const SqlValue& satz : werte) {
        for (const SqlValue& faktor : werte) {
            // Each pair raises exactly one of the two counters, so their sum gives each database a
            // new name.
            const QString pfad =
                QDir(ordner.path()).filePath(QStringLiteral("j%1.db").arg(gemacht + abgelehnt));
            const JahresBeispiel b = JahresBeispiel::schreibe(pfad);
            {
                // The block ends the life of this connection before the overview is loaded from
                // the same file.
                Database db = Database::open(pfad);
                db.execute("UPDATE Benutzer SET stundenSatz = ?", {satz});
                db.execute("UPDATE EntgeltTabelle SET stundenFaktor = ? WHERE gruppe = 'A'", {faktor});
                // The factor also replaces a kilometre text, so the same value is tried as a
                // distance.
                db.execute("UPDATE Dienste SET km = ? WHERE km = '7'", {faktor.toText()});
            }
            const JahresUebersicht u = JahresUebersicht::lade(pfad, b.maxi, 2026);
            const std::string fall = satz.toText().toStdString() + " × " + faktor.toText().toStdString();
            // Names the first figure that cannot be shown. Both documents must then throw, and
            // their message must contain that name.
            if (const auto was = JahresTexte::ersteUndarstellbare(u)) {
                ++abgelehnt;
                for (const auto& dokument : {std::function<void()>([&] { JahresCsv::text(u); }),
                                             std::function<void()>([&] { JahresPdf::dokument(u); })}) {
                    try {
                        dokument();
                        ADD_FAILURE() << fall << ": written";
                    } catch (const Fehler& f) {
                        EXPECT_TRUE(f.meldung().contains(*was)) << f.meldung().toStdString();
                    }
                }
                EXPECT_FALSE(JahresTexte::undarstellbarHinweis(u).isEmpty()) << fall;
                // No excess is claimed while a figure of the overview cannot be shown.
                EXPECT_EQ(JahresTexte::ueberschritten(u), QString()) << fall;
                continue;
            }
            // Only four pairs consist of nothing but 20 and -20, so the final count above four
            // needs a pair with another value.
            ++gemacht;
            EXPECT_TRUE(JahresTexte::undarstellbarHinweis(u).isEmpty()) << fall;
            EXPECT_FALSE(JahresPdf::dokument(u).isEmpty()) << fall;
            const QStringList zeilen = QString::fromUtf8(JahresCsv::text(u).mid(3))
                                           .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            for (const QString& zeile : zeilen.mid(1)) {
                // A plain split is enough because the sample's employer names contain no semicolon
                // and need no quotes.
                const QStringList felder = zeile.split(u';');
                ASSERT_EQ(felder.size(), 6) << fall << ": " << zeile.toStdString();
                // Fields 3 to 5 are hours, pay and kilometres; only kilometres have one place. An
                // empty field is allowed, as pay without a rate has none.
                for (int i = 3; i < 6; ++i)
                    EXPECT_TRUE(felder[i].isEmpty() || gelesen(felder[i], i == 5 ? 1 : 2, false))
                        << fall << ": " << zeile.toStdString();
            }
        }
    }
    // Both ways are taken: the table is no row of refusals only.
    EXPECT_GT(gemacht, 4);
    // More than 40 of 81 means that at least half of the pairs are refused.
    EXPECT_GT(abgelehnt, 40);
}

} // namespace
