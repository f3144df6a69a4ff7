// tavikdienste-export jahr: the year's overview as CSV and as PDF, read back
// (the PDF with poppler), and a German line with exit code 2 and nothing
// written for every refusal.

#include "datei_lesen.h"
#include "datenbank/database.h"
#include "export_lauf.h"
#include "jahres_beispiel.h"
#include "jahresuebersicht/jahres_pdf.h"
#include "jahresuebersicht/jahres_uebersicht.h"
#include "pdf_leser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The page's words in reading order, one blank between them.
QString flach(const PdfLeser& pdf, int seite)
{
    // simplified() turns line breaks and runs of blanks into one blank, so an expected text may
    // run across table columns, as in "St. Marien Januar 1 3,00 60,00 € 12,5", however wide the
    // gaps are on the page.
    return pdf.text(seite).simplified();
}

class JahrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test's body, so no test works with a path
        // in a folder that could not be made.
        ASSERT_TRUE(ordner.isValid());
        db = QDir(ordner.path()).filePath(QStringLiteral("tavikdienste.db"));
        b = JahresBeispiel::schreibe(db);
    }
    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }
    // --out and its value stay at the end: FahrtkostenUndDiensteAlsCsv inserts --dienste before
    // the last two entries and later swaps the last one for another file name. An option added
    // behind them would break both steps.
    QStringList argumente(const QString& aus, qint64 benutzer,
                          const QString& jahr = QStringLiteral("2026")) const
    {
        return {QStringLiteral("jahr"),
                QStringLiteral("--db"),
                db,
                QStringLiteral("--benutzer"),
                QString::number(benutzer),
                QStringLiteral("--jahr"),
                jahr,
                QStringLiteral("--out"),
                aus};
    }

    QTemporaryDir ordner;
    QString db;
    JahresBeispiel b;
};

TEST_F(JahrTest, CsvVonDerKommandozeile)
{
    const QString aus = pfad(QStringLiteral("jahr.csv"));
    const Lauf lauf = starte(argumente(aus, b.maxi));
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(lauf.aus.trimmed(), QStringLiteral("CSV-Datei in ") + aus + QStringLiteral(" gespeichert."));
    QFile datei(aus);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray bytes = datei.readAll();
    // The three bytes are the UTF-8 byte order mark. They are cut off before the text is split, or
    // the first heading would not compare equal.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList zeilen = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(zeilen.first(), QStringLiteral("Dienstgeber;Monat;Dienste;Stunden;Vergütung;Kilometer"));
    // The last line ends with "\r\n" too, so splitting leaves an empty entry at the end and the
    // total sits at size - 2. Its 12,00 hours and 240,00 € mean an hourly rate of 20 €.
    EXPECT_EQ(zeilen.at(zeilen.size() - 2), QStringLiteral("Gesamt;;5;12,00;240,00;19,5"));
}

// With a km rate the overview adds the travel costs; --dienste lists every
// service of the year for the tax return.
TEST_F(JahrTest, FahrtkostenUndDiensteAlsCsv)
{
    // Only St. Marien gets a rate. Its 12.5 km count twice because hinUndZurueck is 1: 12.5 × 2 ×
    // 0.3 = 7.50. The kilometre column keeps the single 12,5, and the year's total of 7,50 shows
    // that the other employer adds nothing.
    Database::open(db).execute(
        QStringLiteral(
            "INSERT INTO GemeindeFahrtkosten (gemeinde_id, kilometersatz, hinUndZurueck) VALUES (?, 0.3, 1)"),
        {b.marien});
    // The lines after the byte order mark.
    const auto csvZeilen = [](const QString& pfad) {
        return QString::fromUtf8(lies(pfad).mid(3)).split(QStringLiteral("\r\n"));
    };
    const QString uebersicht = pfad(QStringLiteral("jahr.csv"));
    ASSERT_EQ(starte(argumente(uebersicht, b.maxi)).code, 0);
    const QStringList zeilen = csvZeilen(uebersicht);
    EXPECT_EQ(zeilen.first(),
              QStringLiteral("Dienstgeber;Monat;Dienste;Stunden;Vergütung;Kilometer;Fahrtkosten"));
    // St. Marien in 2026: 12.5 km there and back at 0.30 €, and a service without km.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("St. Marien;Summe;2;5,00;100,00;12,5;7,50")))
        << zeilen.join('\n').toStdString();
    EXPECT_EQ(zeilen.at(zeilen.size() - 2), QStringLiteral("Gesamt;;5;12,00;240,00;19,5;7,50"));

    const QString dienste = pfad(QStringLiteral("dienste.csv"));
    QStringList mit = argumente(dienste, b.maxi);
    mit.insert(mit.size() - 2, QStringLiteral("--dienste"));
    const Lauf lauf = starte(mit);
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    const QStringList liste = csvZeilen(dienste);
    EXPECT_EQ(liste.first(),
              QStringLiteral("Datum;Beginn;Ende;Dienstgeber;Art des Dienstes;Stunden;Vergütung;"
                             "Kilometer;Fahrtkosten;Bemerkung"));
    // The service runs from 00:15 to 01:15 yet counts 3,00 hours: the hours paid do not come from
    // the clock. 3,00 at 20 € are the 60,00 beside them. The end is a bare time here; in the next
    // row, where the service runs past midnight, it carries its own date.
    EXPECT_EQ(liste.at(1),
              QStringLiteral("01.01.2026;00:15;01:15;St. Marien;A | Hauptgottesdienst mit Abendmahl;"
                             "3,00;60,00;12,5;7,50;"));
    // A km text that is no number counts 0; an employer without a rate has no travel costs.
    EXPECT_EQ(liste.at(2),
              QStringLiteral("31.01.2026;23:59;01.02.2026 00:59;Zum Guten Hirten;C | Predigtgottesdienst;"
                             "2,00;40,00;0,0;;"));
    EXPECT_EQ(liste.size(), 5 + 2); // header, five services, the empty end

    // Only as CSV.
    mit.last() = pfad(QStringLiteral("dienste.pdf"));
    EXPECT_EQ(starte(mit).code, 2);
}

TEST_F(JahrTest, PdfMitZahlenFreibetragUndFahrten)
{
    const QString aus = pfad(QStringLiteral("jahr.pdf"));
    const Lauf lauf = starte(argumente(aus, b.maxi));
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    const PdfLeser pdf = PdfLeser::ausDatei(aus);
    ASSERT_TRUE(pdf.gueltig());
    ASSERT_EQ(pdf.seiten(), 2);
    const QString erste = flach(pdf, 0);
    // The figures add up across the employers: 5,00 and 7,00 hours give 12,00, 100,00 and 140,00 €
    // give 240,00, and 12,5 and 7,0 km give 19,5. With 240,00 of 3.300,00 € used, the word for an
    // exceeded allowance must be missing.
    for (const QString& teil :
         {QStringLiteral("Jahresübersicht 2026"), QStringLiteral("Maxi"),
          QStringLiteral("240,00 € von 3.300,00 € Übungsleiterfreibetrag (geschätzt)"),
          QStringLiteral("St. Marien Januar 1 3,00 60,00 € 12,5"),
          QStringLiteral("Summe 3 7,00 140,00 € 7,0"), QStringLiteral("Gesamt 5 12,00 240,00 € 19,5"),
          QStringLiteral("Seite 1 von 2")})
        EXPECT_TRUE(erste.contains(teil)) << teil.toStdString() << "\n" << erste.toStdString();
    EXPECT_FALSE(erste.contains(QStringLiteral("überschritten")));
    const QString zweite = flach(pdf, 1);
    for (const QString& teil :
         {QStringLiteral("Fahrten 2026"), QStringLiteral("1 Kilometerangabe ist keine Zahl und zählt 0."),
          QStringLiteral("„ca. 5“ zählt 0"),
          QStringLiteral("1.1.2026 St. Marien A | Hauptgottesdienst mit Abendmahl 12,5"),
          QStringLiteral("Summe 19,5"), QStringLiteral("Seite 2 von 2")})
        EXPECT_TRUE(zweite.contains(teil)) << teil.toStdString() << "\n" << zweite.toStdString();
    EXPECT_EQ(pdf.info("Author"), QStringLiteral("Maxi"));
}

TEST_F(JahrTest, PdfOhneStundensatzUndUeberschritten)
{
    // Both overviews are loaded and drawn in this process, without the tool, so that the second
    // can be given an hourly rate that the database does not hold.
    JahresUebersicht u = JahresUebersicht::lade(db, b.moritz, 2026);
    const QString ohne = flach(PdfLeser(JahresPdf::dokument(u)), 0);
    // The figure wraps in its column: "Kein Stundensatz" above "hinterlegt".
    EXPECT_TRUE(ohne.contains(QStringLiteral("1 2,00 Kein Stundensatz 3,0 hinterlegt")))
        << ohne.toStdString();
    EXPECT_TRUE(ohne.contains(QStringLiteral("Gesamt 1 2,00 – 3,0"))) << ohne.toStdString();

    u = JahresUebersicht::lade(db, b.maxi, 2026);
    // 12 hours at 286.6666666 give 3439.9999992, which rounds to 3440.00; less the allowance of
    // 3300.00 that is 140.00. The odd rate makes the test depend on rounding to cents.
    u.benutzer->stundenSatz = 286.6666666;
    const QString ueber = flach(PdfLeser(JahresPdf::dokument(u)), 0);
    EXPECT_TRUE(ueber.contains(QStringLiteral("Der Freibetrag ist um 140,00 € überschritten.")))
        << ueber.toStdString();
}

TEST_F(JahrTest, FahrtenUeberMehrereSeitenGezaehlt)
{
    {
        Database d = Database::open(db);
        // Half a day apart, the 150 services run from 1 June to the middle of August and so stay
        // within 2026. The LL makes the product 64 bits wide; 149 × 86400000 does not fit into 32.
        for (int i = 0; i < 150; ++i)
            d.execute("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                      "stundenGenau, km, bemerkung) VALUES (?, ?, 1, ?, ?, 0, '4', '')",
                      {b.maxi, b.hirten, JahresBeispiel::ms(2026, 6, 1, 10, 0) + i * 86400000LL / 2,
                       JahresBeispiel::ms(2026, 6, 1, 11, 0) + i * 86400000LL / 2});
    }
    const PdfLeser pdf(JahresPdf::dokument(JahresUebersicht::lade(db, b.maxi, 2026)));
    ASSERT_GE(pdf.seiten(), 4);
    for (int s = 0; s < pdf.seiten(); ++s)
        EXPECT_TRUE(flach(pdf, s).endsWith(QStringLiteral("Seite %1 von %2").arg(s + 1).arg(pdf.seiten())))
            << s << ": " << flach(pdf, s).right(80).toStdString();
    // 150 services of 4 km are 600, and the 19,5 already in the example make 619,5. The sum
    // belongs on the last page, after the last trip.
    EXPECT_TRUE(flach(pdf, pdf.seiten() - 1).contains(QStringLiteral("Summe 619,5")));
}

TEST_F(JahrTest, FalscheEingabenSchreibenNichts)
{
    const QString aus = pfad(QStringLiteral("nichts.csv"));
    // Each entry is wrong in one way: no --jahr, a year of two digits, a year in words, an ending
    // that is neither .csv nor .pdf, an unknown user, an option of the other commands, and a
    // database that does not exist.
    const QList<QStringList> faelle = {
        {QStringLiteral("jahr"), QStringLiteral("--db"), db, QStringLiteral("--benutzer"),
         QStringLiteral("1"), QStringLiteral("--out"), aus},
        argumente(aus, b.maxi, QStringLiteral("26")),
        argumente(aus, b.maxi, QStringLiteral("zwanzig")),
        argumente(pfad(QStringLiteral("jahr.txt")), b.maxi),
        argumente(aus, 99),
        argumente(aus, b.maxi) << QStringLiteral("--gemeinde") << QStringLiteral("1"),
        {QStringLiteral("jahr"), QStringLiteral("--db"), pfad(QStringLiteral("fehlt.db")),
         QStringLiteral("--benutzer"), QStringLiteral("1"), QStringLiteral("--jahr"), QStringLiteral("2026"),
         QStringLiteral("--out"), aus},
    };
    for (int i = 0; i < faelle.size(); ++i) {
        const Lauf lauf = starte(faelle[i]);
        EXPECT_EQ(lauf.code, 2) << faelle[i].join(' ').toStdString();
        EXPECT_EQ(lauf.fehler.trimmed().count(QLatin1Char('\n')), 0) << lauf.fehler.toStdString();
        // No line break is also what an empty text has, so this check is what demands a message at
        // all.
        EXPECT_FALSE(lauf.fehler.trimmed().isEmpty());
        EXPECT_FALSE(QFile::exists(aus));
    }
}

// A stored hourly rate of 1e19 (a restored or foreign file): neither the
// CSV nor the PDF is written with a made-up number; one line says why.
TEST_F(JahrTest, EinUndarstellbarerWertSchreibtNichts)
{
    // At 12 hours this rate gives 1.2e20, far above the 9.2e18 or so that a signed 64-bit integer
    // can hold. Both formats have to refuse it in the same words.
    Database::open(db).execute("UPDATE Benutzer SET stundenSatz = 1e19 WHERE benutzer_id = ?", {b.maxi});
    for (const QString& name : {QStringLiteral("jahr.csv"), QStringLiteral("jahr.pdf")}) {
        const Lauf lauf = starte(argumente(pfad(name), b.maxi));
        EXPECT_EQ(lauf.code, 2) << name.toStdString() << ": " << lauf.aus.toStdString();
        EXPECT_TRUE(
            lauf.fehler.startsWith(QStringLiteral("Es wurde nichts geschrieben: In der Jahresübersicht "
                                                  "lässt sich die Vergütung des ganzen Jahres nicht als "
                                                  "Zahl darstellen")))
            << lauf.fehler.toStdString();
        EXPECT_EQ(lauf.fehler.trimmed().count(QLatin1Char('\n')), 0) << lauf.fehler.toStdString();
        EXPECT_FALSE(QFile::exists(pfad(name)));
    }
}

} // namespace
