/*
 * Checks how services are stored, listed, loaded, changed, deleted and restored, each time on a
 * real database file. The fixture first creates the users, employers and pay rates that services
 * refer to; a test then works through DiensteDaten and compares the result with the stored row,
 * which it reads past that unit. Several tests depend on the order of their steps: a service has
 * to be read before it is deleted, because the value read is what restoring needs. The later tests
 * force failures and check that the table is left as it was.
 */
#include "daten/dienste_daten.h"
#include "daten_umgebung.h"
#include "fehler/fehler.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

// Two of each kind of record, so that a test can tell the row it means from a neighbour that must
// stay untouched. No service is created here; each test adds its own.
class DatenDienste : public DatenTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the helpers called below insert rows into the database
        // it works with. The numbers they return are kept, so the tests do not assume particular
        // ids.
        DatenTest::SetUp();
        maxi = benutzer("Maxi");
        moritz = benutzer("Moritz");
        georg = gemeinde("St. Georg", "12", "Orgel stimmen");
        marien = gemeinde("St. Marien");
        predigt = entgelt("C", "Predigtgottesdienst");
        taufe = entgelt("D", "Taufe bis 30 Min.", 1.5);
    }

    // The texts carry no offset, so Qt reads them as local time and the absolute value depends on
    // the machine's time zone. Tests therefore compare with ms() of the same text, or with a
    // difference between two times.
    static qint64 ms(const QString& text)
    {
        return QDateTime::fromString(text, Qt::ISODate).toMSecsSinceEpoch();
    }

    // Builds a service from what a user would enter. The duration is not set here, as working it
    // out is left to the data unit, and the kilometres are text with a decimal comma that must be
    // stored unchanged.
    Dienst werte(qint64 gemeindeNr, qint64 entgeltNr, const QString& von, const QString& bis)
    {
        Dienst d;
        d.gemeindeNr = gemeindeNr;
        d.entgeltNr = entgeltNr;
        d.datumVon = ms(von);
        d.datumBis = ms(bis);
        d.km = "7,5";
        d.bemerkung = "mit Chor";
        return d;
    }

    // Reads the stored row itself, so a mistake made both in writing and in reading through
    // DiensteDaten cannot cancel itself out.
    ResultRow zeile(qint64 id) { return gespeichert("Dienste", "dienste_id", id); }

    qint64 maxi = 0, moritz = 0, georg = 0, marien = 0, predigt = 0, taufe = 0;
};

TEST_F(DatenDienste, EinfuegenSpeichertZeitenDauerUndTexteWieEingegeben)
{
    DiensteDaten daten(pfad);
    EXPECT_EQ(daten.anzahl(maxi), 0);
    const qint64 id = daten.fuegeHinzu(maxi, werte(georg, predigt, "2025-03-15T10:00", "2025-03-15T11:30"));
    // The same two times swapped, to show that the unit neither refuses nor corrects them.
    const qint64 rueckwaerts =
        daten.fuegeHinzu(maxi, werte(georg, predigt, "2025-03-15T11:30", "2025-03-15T10:00"));

    const ResultRow z = zeile(id);
    EXPECT_EQ(z["benutzer_id"], SqlValue(maxi));
    EXPECT_EQ(z["gemeinde_id"], SqlValue(georg));
    EXPECT_EQ(z["entgelt_id"], SqlValue(predigt));
    EXPECT_EQ(z["datum_von"], SqlValue(ms("2025-03-15T10:00")));
    // 10:00 to 11:30 is 90 minutes, and 90 * 60 * 1000 = 5400000 milliseconds.
    EXPECT_EQ(z["stundenGenau"], SqlValue(5400000));
    EXPECT_EQ(z["km"], SqlValue("7,5"));
    EXPECT_EQ(z["bemerkung"], SqlValue("mit Chor"));
    EXPECT_EQ(zeile(rueckwaerts)["stundenGenau"], SqlValue(-5400000))
        << "an end before the start is stored as it is";

    EXPECT_EQ(daten.anzahl(maxi), 2);
    EXPECT_EQ(daten.anzahl(moritz), 0);
    EXPECT_EQ(daten.anzahl(std::nullopt), 0) << "no user selected";
}

TEST_F(DatenDienste, ListeZeigtNurDieDiensteDesBenutzersMitVollstaendigenStammdaten)
{
    DiensteDaten daten(pfad);
    const qint64 a = daten.fuegeHinzu(maxi, werte(georg, predigt, "2025-03-15T10:00", "2025-03-15T11:00"));
    daten.fuegeHinzu(moritz, werte(georg, predigt, "2025-03-16T10:00", "2025-03-16T11:00"));
    daten.fuegeHinzu(maxi, werte(marien, taufe, "2025-03-17T10:00", "2025-03-17T11:00"));
    // There is no pay rate 99. The insert is still accepted, but the listing joins each service
    // with its user, employer and pay rate, so a service lacking one of them drops out.
    daten.fuegeHinzu(maxi, werte(georg, 99, "2025-03-18T10:00", "2025-03-18T11:00"));

    const QList<DienstListenZeile> liste = daten.diensteListe(maxi);
    // ASSERT, because the lines below read the first and the second entry and need both to exist.
    ASSERT_EQ(liste.size(), 2) << "the service without a pay rate is not listed";
    const DienstListenZeile& erster = liste.first();
    EXPECT_EQ(erster.dienstId, a);
    EXPECT_EQ(erster.benutzerId, maxi);
    EXPECT_EQ(erster.datumVon, ms("2025-03-15T10:00"));
    EXPECT_EQ(erster.datumBis, ms("2025-03-15T11:00"));
    EXPECT_EQ(erster.nutzerName, "Maxi");
    EXPECT_EQ(erster.gemeindeName, "St. Georg");
    EXPECT_EQ(erster.entgeltId, predigt);
    EXPECT_EQ(erster.dienstart, "Predigtgottesdienst");
    EXPECT_EQ(erster.gruppe, "C");
    EXPECT_EQ(liste[1].gemeindeName, "St. Marien");

    // No user selected and an unknown user both give an empty list, not an exception.
    EXPECT_TRUE(daten.diensteListe(std::nullopt).isEmpty());
    EXPECT_TRUE(daten.diensteListe(42).isEmpty());
}

TEST_F(DatenDienste, LadenUndAendernEinesDienstes)
{
    DiensteDaten daten(pfad);
    const qint64 id = daten.fuegeHinzu(maxi, werte(georg, predigt, "2025-03-15T10:00", "2025-03-15T11:00"));
    const qint64 anderer =
        daten.fuegeHinzu(moritz, werte(georg, predigt, "2025-03-15T10:00", "2025-03-15T11:00"));

    // value() throws if nothing was loaded, which fails the test here and not at some later
    // comparison.
    const DienstZumBearbeiten geladen = daten.ladeDienst(id).value();
    EXPECT_EQ(geladen.zeile.dienstId, id);
    EXPECT_EQ(geladen.gemeindeId, georg);
    EXPECT_EQ(geladen.km, "7,5");
    EXPECT_EQ(geladen.bemerkung, "mit Chor");
    EXPECT_EQ(geladen.zeile.nutzerName, "Maxi");
    EXPECT_EQ(geladen.zeile.dienstart, "Predigtgottesdienst");

    // Employer, pay rate, end and both texts differ from what is stored. The new end also makes
    // the duration 90 minutes where it was 60, so it has to be worked out again on saving.
    Dienst neu = werte(marien, taufe, "2025-03-15T10:00", "2025-03-15T11:30");
    neu.km = "";
    neu.bemerkung = "";
    EXPECT_TRUE(daten.aktualisiere(id, neu));
    const ResultRow z = zeile(id);
    EXPECT_EQ(z["gemeinde_id"], SqlValue(marien));
    EXPECT_EQ(z["entgelt_id"], SqlValue(taufe));
    EXPECT_EQ(z["stundenGenau"], SqlValue(5400000));
    EXPECT_EQ(z["km"], SqlValue(""));
    EXPECT_EQ(z["benutzer_id"], SqlValue(maxi)) << "the user stays";
    EXPECT_EQ(zeile(anderer)["gemeinde_id"], SqlValue(georg)) << "only that service changes";

    // An unknown number is no error: the update reports false and the load gives an empty
    // optional.
    EXPECT_FALSE(daten.aktualisiere(999, neu));
    EXPECT_FALSE(daten.ladeDienst(999));
    // Deletes the employer by plain SQL, because GemeindeDaten::loesche would take the services
    // along and leave nothing to load.
    db().execute("DELETE FROM Gemeinde WHERE gemeinde_id = ?", {marien});
    EXPECT_FALSE(daten.ladeDienst(id)) << "a service without its employer cannot be edited";
}

TEST_F(DatenDienste, GeloeschterDienstLaesstSichMitSeinerNummerWiederherstellen)
{
    DiensteDaten daten(pfad);
    const qint64 a = daten.fuegeHinzu(maxi, werte(georg, predigt, "2025-03-15T10:00", "2025-03-15T11:00"));
    const qint64 b = daten.fuegeHinzu(maxi, werte(marien, taufe, "2025-03-16T10:00", "2025-03-16T11:00"));
    const ResultRow vorher = zeile(a);
    // Pins the width of the table. A tenth column fails here, as a reminder that deleting and
    // restoring must carry it as well.
    EXPECT_EQ(vorher.columns().size(), 9);
    // Has to be fetched before the delete; it carries the service's number and user, which the
    // restored row needs.
    const Dienst geloescht = daten.dienst(a).value();

    daten.loesche(a);
    EXPECT_FALSE(daten.dienst(a).has_value());
    EXPECT_TRUE(daten.dienst(b).has_value()) << "only that service goes";
    EXPECT_EQ(daten.anzahl(maxi), 1);

    daten.stelleWiederHer(geloescht);
    const ResultRow nachher = zeile(a);
    // Compared column by column, so that a failure names the column that was not restored.
    for (const QString& spalte : vorher.columns())
        EXPECT_EQ(nachher[spalte], vorher[spalte]) << spalte.toStdString();
    EXPECT_EQ(daten.diensteListe(maxi).first().dienstId, a);
}

// Rows another program wrote, with NULLs, a real duration, a real id, a
// blob: deleting and undoing, and saving on the edit screen what the user
// left as it was, keep every column's stored value and type, byte for byte.
TEST_F(DatenDienste, RueckgaengigUndUnveraendertesSpeichernBehaltenJedeSpalteWieGespeichert)
{
    // Each text fills the last two columns of the insert below, remark first and kilometres
    // second. The blob holds a zero byte and FF, which does not occur in UTF-8, so a detour
    // through text would change it.
    const QStringList reihen = {
        "NULL, NULL",           // km and remark NULL
        "X'00FF7A', 3.0",       // a blob remark, a real km
        "'12', '  mit Chor  '", // texts as typed
    };
    for (const QString& werte : reihen) {
        SCOPED_TRACE(werte.toStdString());
        Database d = db();
        // Plain SQL puts in values the entry form would not produce, such as the duration
        // 3600000.5. The literals are joined into the text because they are SQL notation,
        // X'00FF7A' for instance.
        d.execute(
            "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, "
            "bemerkung, km) VALUES (?, ?, ?, ?, ?, 3600000.5, " +
                werte + ")",
            {maxi, double(georg), predigt, ms("2025-03-15T10:00"), ms("2025-03-15T11:00")});
        const qint64 id = d.lastInsertId();
        // quote() writes each value in a form that shows its type: NULL, 'text', X'00FF7A' or a
        // number. It also keeps one NULL column from turning the whole concatenation into NULL.
        // Once the row is gone the result is an empty text, which is how the delete is checked
        // below.
        const auto zitiert = [&] {
            return d
                .query(
                    "SELECT quote(dienste_id) || '|' || quote(benutzer_id) || '|' || quote(gemeinde_id) || "
                    "'|' || quote(entgelt_id) || '|' || quote(datum_von) || '|' || quote(datum_bis) || "
                    "'|' || quote(stundenGenau) || '|' || quote(km) || '|' || quote(bemerkung) AS q "
                    "FROM Dienste WHERE dienste_id = ?",
                    {id})
                .value(0)["q"]
                .toText();
        };
        const QString vorher = zitiert();
        // Without this, two failed reads would compare as equal further down.
        ASSERT_FALSE(vorher.isEmpty());

        DiensteDaten daten(pfad);
        const Dienst geloescht = daten.dienst(id).value();
        daten.loesche(id);
        ASSERT_EQ(zitiert(), QString());
        daten.stelleWiederHer(geloescht);
        EXPECT_EQ(zitiert(), vorher);

        // The edit screen's save of what it loaded, unchanged.
        const DienstZumBearbeiten geladen = daten.ladeDienst(id).value();
        // Copies field by field what was loaded, as a screen would hand it back. The two times are
        // optional, and may be dereferenced because the insert above set them.
        Dienst unveraendert;
        unveraendert.gemeindeNr = geladen.gemeindeId;
        unveraendert.entgeltNr = geladen.zeile.entgeltId;
        unveraendert.datumVon = *geladen.zeile.datumVon;
        unveraendert.datumBis = *geladen.zeile.datumBis;
        unveraendert.km = geladen.km;
        unveraendert.bemerkung = geladen.bemerkung;
        // The third argument is the state as loaded, against which the new values can be compared.
        // Saving unchanged values must leave the duration at 3600000.5, although the times alone
        // would give 3600000.
        EXPECT_TRUE(daten.aktualisiere(id, unveraendert, geladen));
        EXPECT_EQ(zitiert(), vorher);

        // A changed remark is written, and nothing else.
        unveraendert.bemerkung = "neu";
        EXPECT_TRUE(daten.aktualisiere(id, unveraendert, geladen));
        // The remark is the last of the nine parts, and none of the test values contains the
        // separator, so replacing the last part gives the expected row.
        QStringList erwartet = vorher.split(u'|');
        erwartet.last() = "'neu'";
        EXPECT_EQ(zitiert(), erwartet.join(u'|'));
        // A changed end writes the times and the duration anew.
        unveraendert.datumBis += 1800000;
        EXPECT_TRUE(daten.aktualisiere(id, unveraendert, geladen));
        // Parts 5 and 6, counted from zero, are the end and the duration. The end moved from 11:00
        // to 11:30, so the stored 3600000.5 gives way to 5400000.
        EXPECT_EQ(zitiert().split(u'|').mid(5, 2),
                  (QStringList{QString::number(ms("2025-03-15T11:30")), "5400000"}));
    }
}

TEST_F(DatenDienste, WiederherstellenUeberschreibtKeinenAnderenDienst)
{
    DiensteDaten daten(pfad);
    const qint64 a = daten.fuegeHinzu(maxi, werte(georg, predigt, "2025-03-15T10:00", "2025-03-15T11:00"));
    const Dienst alt = daten.dienst(a).value();
    daten.loesche(a);
    // The freed number is given to the next new service.
    const qint64 neu = daten.fuegeHinzu(moritz, werte(marien, taufe, "2025-04-01T10:00", "2025-04-01T11:00"));
    // The clash this test is about exists only if the number really was reused, so it stops here
    // otherwise.
    ASSERT_EQ(neu, a);

    // Restoring must fail rather than replace: the number now belongs to a service of another
    // user, which has to survive.
    EXPECT_THROW(daten.stelleWiederHer(alt), std::exception);
    EXPECT_EQ(zeile(a)["benutzer_id"], SqlValue(moritz));
    EXPECT_EQ(anzahl("Dienste"), 1);
}

// A series goes in as a whole, leaving out what is recorded already, and
// comes out as a whole; a failure on the way stores none of it.
TEST_F(DatenDienste, SerieGanzOderGarNicht)
{
    DiensteDaten daten(pfad);
    // Same employer and start as the second date of the series below, which makes that date the
    // one already recorded.
    const qint64 frueher =
        daten.fuegeHinzu(maxi, werte(georg, predigt, "2024-03-10T10:00", "2024-03-10T11:30"));
    QList<Dienst> serie;
    for (const char* tag : {"2024-03-03", "2024-03-10", "2024-03-17"})
        serie.append(werte(georg, predigt, QString(tag) + "T10:00", QString(tag) + "T11:30"));
    // The same start at another parish is another service.
    serie.append(werte(marien, predigt, "2024-03-10T10:00", "2024-03-10T11:30"));

    // Of four services one is skipped and three are stored, so with the earlier one the user has
    // four.
    const DiensteDaten::SerienErgebnis ergebnis = daten.fuegeSerieHinzu(maxi, serie);
    EXPECT_EQ(ergebnis.ids.size(), 3);
    EXPECT_EQ(ergebnis.schonErfasst, 1);
    EXPECT_EQ(daten.anzahl(maxi), 4);
    // The ids follow the order of the series without the skipped entry: index 0 is 3 March, index
    // 1 is 17 March and index 2 is the service at St. Marien.
    EXPECT_EQ(zeile(ergebnis.ids.at(1))["datum_von"], SqlValue(ms("2024-03-17T10:00")));
    EXPECT_EQ(zeile(ergebnis.ids.at(1))["stundenGenau"], SqlValue(5400000));

    // The result counts the rows really deleted; the unknown number 9999 adds nothing and is no
    // error.
    EXPECT_EQ(daten.loescheAlle(ergebnis.ids + QList<qint64>{9999}), 3);
    EXPECT_EQ(daten.anzahl(maxi), 1);
    EXPECT_TRUE(daten.dienst(frueher).has_value());

    // A write refused half-way (here by a trigger) leaves the table as it was.
    db().execute("CREATE TRIGGER nein BEFORE INSERT ON Dienste WHEN NEW.datum_von = " +
                 QString::number(ms("2024-03-17T10:00")) + " BEGIN SELECT RAISE(ABORT, 'nein'); END");
    // 3 March is free again and goes in first, then the trigger refuses 17 March. The count of 1
    // below shows that the insert of 3 March was taken back too.
    EXPECT_THROW(daten.fuegeSerieHinzu(maxi, serie), std::exception);
    EXPECT_EQ(daten.anzahl(maxi), 1);
}

TEST_F(DatenDienste, DateiOhneDatenbankScheitert)
{
    // The file is spoiled before the unit is created. Creating it must still succeed, and the
    // failure shows on the first access, for reads as well as writes.
    keineDatenbank();
    DiensteDaten daten(pfad);
    EXPECT_THROW(daten.anzahl(1), std::exception);
    EXPECT_THROW(daten.diensteListe(1), std::exception);
    EXPECT_THROW(daten.fuegeHinzu(1, {}), std::exception);
}

TEST_F(DatenDienste, NurLesbareDateiAendertNichts)
{
    DiensteDaten daten(pfad);
    const qint64 a = daten.fuegeHinzu(maxi, werte(georg, predigt, "2025-03-15T10:00", "2025-03-15T11:00"));
    // Only after the first service is stored, so that there is a row to change and to delete.
    // Reading must go on working, as the last two checks rely on it.
    nurLesbar();
    EXPECT_THROW(daten.fuegeHinzu(maxi, werte(georg, predigt, "2025-03-15T10:00", "2025-03-15T11:00")),
                 std::exception);
    EXPECT_THROW(daten.loesche(a), std::exception);
    EXPECT_THROW(daten.aktualisiere(a, werte(marien, taufe, "2025-03-15T10:00", "2025-03-15T11:00")),
                 std::exception);
    EXPECT_EQ(zeile(a)["gemeinde_id"], SqlValue(georg));
    EXPECT_EQ(daten.anzahl(maxi), 1);
}

} // namespace
