#include "daten/bericht_anweisungen.h"

#include "daten/abrechnungs_daten.h"
#include "daten/dezimal_text.h"

#include <cmath>

namespace {

// The frame of both reports' employer statement around the report's columns
// of Gemeinde AS g: the employers with at least one service of the user, in
// the order of their ids (the order they were entered in), whatever plan
// SQLite picks. EXISTS stops at an employer's first service, found through
// the employer's index (the "+" keeps the index on the user's services out
// of it); a join with DISTINCT would read every service of the user to find
// a handful of employers.
QString gemeindeRahmen(const QString& spalten, qint64 benutzerNr)
{
    return QStringLiteral("          SELECT ") + spalten +
           QStringLiteral("\n          FROM Gemeinde AS g\n"
                          "          WHERE EXISTS (SELECT 1 FROM Dienste AS d, Benutzer AS b\n"
                          "                        WHERE b.benutzer_id = ") +
           QString::number(benutzerNr) +
           QStringLiteral("\n                          AND +d.benutzer_id = b.benutzer_id\n"
                          "                          AND d.gemeinde_id = g.gemeinde_id)\n"
                          "          ORDER BY g.gemeinde_id\n        ");
}

// The frame of both reports' service statement: kopf is the report's
// "SELECT … WHERE b.benutzer_id = ".
QString dienstRahmen(const QString& kopf, qint64 benutzerNr)
{
    return kopf + QString::number(benutzerNr) +
           QStringLiteral("\n              AND d.benutzer_id = b.benutzer_id\n"
                          "              AND d.entgelt_id  = e.entgelt_id\n"
                          "              AND d.gemeinde_id = g.gemeinde_id\n          ");
}

// The FROM and WHERE part of every statement that reads one user's services
// with one employer: services, user, employer and pay rate joined, the two
// ids written as integers. einzug: the spaces before FROM and WHERE; the AND
// lines get two more. The text ends right after the last join, without a
// line break.
//
// The services are found through the employer's indexes, whatever the
// statement groups or orders by: the "+" before d.benutzer_id keeps SQLite
// from walking all of the user's services (by the index on user and start)
// once per employer, which it would otherwise prefer for a GROUP BY or ORDER
// BY start or for a period, and which costs a musician with many employers
// ten times the time. The rows stay the same: the "+" only takes the index
// away from that term.
QString diensteEinerGemeinde(int einzug, const DiensteAuswahl& auswahl)
{
    const QString aussen(einzug, QLatin1Char(' '));
    const QString und = QLatin1Char('\n') + QString(einzug + 2, QLatin1Char(' ')) + QStringLiteral("AND ");
    return aussen + QStringLiteral("FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n") + aussen +
           QStringLiteral("WHERE b.benutzer_id = ") + QString::number(auswahl.benutzerId) + und +
           QStringLiteral("d.gemeinde_id = ") + QString::number(auswahl.gemeindeId) + und +
           QStringLiteral("+d.benutzer_id = b.benutzer_id") + und +
           QStringLiteral("d.entgelt_id = e.entgelt_id") + und +
           QStringLiteral("d.gemeinde_id = g.gemeinde_id");
}

// The period's conditions, and with nurOffene the one that leaves out what
// a document of the report's kind submitted.
QString bedingungen(const DiensteAuswahl& auswahl, AbrechnungsArt bericht)
{
    QString text = ZeitraumBedingung::beide(auswahl.ab, auswahl.bis);
    if (auswahl.nurOffene)
        text += QLatin1Char(' ') + AbrechnungsDaten::nurOffenBedingung(bericht);
    return text;
}

} // namespace

QString BerichtAnweisungen::benutzer(qint64 benutzerNr)
{
    return QStringLiteral("          SELECT * \n          FROM Benutzer\n          WHERE benutzer_id = ") +
           QString::number(benutzerNr) + QStringLiteral("\n        ");
}

QString BerichtAnweisungen::gemeinden(AbrechnungsArt bericht, qint64 benutzerNr)
{
    return gemeindeRahmen(bericht == AbrechnungsArt::Pdf
                              ? QStringLiteral("g.name, g.name AS GemeindeName, g.gemeindedefault, "
                                               "g.gemeinde_id, g.vereinbarung, g.taetigseit, g.km")
                              : QStringLiteral("g.name, g.gemeindedefault, g.gemeinde_id, g.vereinbarung"),
                          benutzerNr);
}

QString BerichtAnweisungen::dienste(AbrechnungsArt bericht, qint64 benutzerNr)
{
    if (bericht == AbrechnungsArt::Pdf)
        return dienstRahmen(
            QStringLiteral("            SELECT b.benutzer_id, b.name AS NutzerName, b.nachname, b.vorname, "
                           "b.ort AS NutzerOrt, b.strasse AS NutzerStrasse, \n"
                           "            b.pruefungsjahr,\n"
                           "            \n"
                           "            d.dienste_id, d.datum_von AS datum_von, d.datum_bis AS datum_bis, \n"
                           "            d.benutzer_id, g.name AS GemeindeName, e.entgelt_id, g.km,\n"
                           "            e.artDesDienstes AS Dienstart, e.gruppe\n"
                           "            FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                           "            WHERE b.benutzer_id = "),
            benutzerNr);
    return dienstRahmen(
        QStringLiteral("            SELECT b.benutzer_id, b.name AS NutzerName, b.ort AS NutzerOrt, "
                       "b.strasse AS NutzerStrasse, \n"
                       "            \n"
                       "            d.dienste_id, d.datum_von AS datum_von, d.datum_bis AS datum_bis, \n"
                       "            d.benutzer_id, g.name AS GemeindeName, e.entgelt_id,\n"
                       "            e.artDesDienstes AS Dienstart, e.gruppe\n"
                       "            FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                       "            WHERE b.benutzer_id = "),
        benutzerNr);
}

QString BerichtAnweisungen::anzahl(const DiensteAuswahl& auswahl)
{
    return QStringLiteral("            SELECT COUNT(d.entgelt_id) AS AnzABCDid, e.gruppe, g.name\n\n") +
           diensteEinerGemeinde(12, auswahl) + QLatin1Char(' ') + bedingungen(auswahl, AbrechnungsArt::Pdf) +
           QStringLiteral("\n            GROUP BY e.gruppe;\n        ");
}

QString BerichtAnweisungen::chor(const DiensteAuswahl& auswahl)
{
    // 90 and 60 minutes in milliseconds.
    return QStringLiteral(
               "            SELECT gruppe, SUM(dauer >= 5400000) AS mind90,\n"
               "              SUM(dauer >= 3600000 AND dauer < 5400000) AS mind60,\n"
               "              SUM(dauer < 3600000) AS unter60\n"
               "            FROM (SELECT e.gruppe AS gruppe,\n"
               "              CASE WHEN typeof(d.stundenGenau) IN ('integer', 'real') THEN d.stundenGenau\n"
               "                   ELSE d.datum_bis - d.datum_von END AS dauer\n") +
           diensteEinerGemeinde(12, auswahl) + QStringLiteral("\n              AND e.gruppe IN ('V', 'I') ") +
           bedingungen(auswahl, AbrechnungsArt::Pdf) +
           QStringLiteral(")\n            GROUP BY gruppe;\n        ");
}

QString BerichtAnweisungen::minimum()
{
    return QStringLiteral("            SELECT MIN(stundenFaktor) AS Minimum\n"
                          "            FROM EntgeltTabelle\n"
                          "            WHERE gruppe = 'D'\n        ");
}

QString BerichtAnweisungen::mehrdauer(const DiensteAuswahl& auswahl, std::optional<double> minimumD)
{
    const QString minimum =
        minimumD && std::isfinite(*minimumD) ? kuerzesteDezimalzahl(*minimumD) : QStringLiteral("NULL");
    return QStringLiteral("  SELECT e.artDesDienstes AS Dienstart, e.gruppe, e.stundenFaktor, d.datum_von, "
                          "d.datum_bis\n") +
           diensteEinerGemeinde(2, auswahl) +
           QStringLiteral("\n    AND e.gruppe = 'D'\n"
                          "    AND e.stundenFaktor > ") +
           minimum + QStringLiteral("\n    ") + bedingungen(auswahl, AbrechnungsArt::Pdf) +
           QStringLiteral("\n  GROUP BY d.datum_von;\n        ");
}

QString BerichtAnweisungen::blatt(const DiensteAuswahl& auswahl)
{
    return QStringLiteral("            SELECT \n"
                          "            e.artDesDienstes AS Dienstart, e.gruppe, e.stundenFaktor,\n"
                          "            d.datum_von, d.datum_bis, d.bemerkung, d.km\n") +
           diensteEinerGemeinde(12, auswahl) + QLatin1Char(' ') +
           bedingungen(auswahl, AbrechnungsArt::Excel) +
           QStringLiteral("\n"
                          "            ORDER BY d.datum_von, e.gruppe;\n"
                          "        ");
}
