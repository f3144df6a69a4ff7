#include "pdf_ostelbing_export/pdf_export_daten.h"

#include "datenbank/database.h"

// Only the user's id, an integer from the database, is written into these
// statements; no typed text ever reaches them.

QString PdfExportDaten::benutzerAbfrage(qint64 benutzerNr)
{
    return QStringLiteral("          SELECT * \n          FROM Benutzer\n          WHERE benutzer_id = ") +
           QString::number(benutzerNr) + QStringLiteral("\n        ");
}

QString PdfExportDaten::gemeindeAbfrage(qint64 benutzerNr)
{
    return QStringLiteral("          SELECT DISTINCT g.name, g.name AS GemeindeName, g.gemeindedefault, "
                          "g.gemeinde_id, g.vereinbarung, g.taetigseit, g.km\n"
                          "          FROM Gemeinde AS g, Benutzer AS b, Dienste as d\n"
                          "          WHERE b.benutzer_id = ") +
           QString::number(benutzerNr) +
           QStringLiteral("\n            AND d.benutzer_id = b.benutzer_id\n"
                          "            AND d.gemeinde_id = g.gemeinde_id\n        ");
}

QString PdfExportDaten::dienstAbfrage(qint64 benutzerNr)
{
    return QStringLiteral("            SELECT b.benutzer_id, b.name AS NutzerName, b.nachname, b.vorname, "
                          "b.ort AS NutzerOrt, b.strasse AS NutzerStrasse, \n"
                          "            b.pruefungsjahr,\n"
                          "            \n"
                          "            d.dienste_id, d.datum_von AS datum_von, d.datum_bis AS datum_bis, \n"
                          "            d.benutzer_id, g.name AS GemeindeName, e.entgelt_id, g.km,\n"
                          "            e.artDesDienstes AS Dienstart, e.gruppe\n"
                          "            FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                          "            WHERE b.benutzer_id = ") +
           QString::number(benutzerNr) +
           QStringLiteral("\n              AND d.benutzer_id = b.benutzer_id\n"
                          "              AND d.entgelt_id  = e.entgelt_id\n"
                          "              AND d.gemeinde_id = g.gemeinde_id\n          ");
}

ResultRows PdfExportDaten::lade(const QString& abfrage) const
{
    Database db = Database::open(m_pfad);
    ResultRows zeilen = db.query(abfrage);
    db.close();
    return zeilen;
}

ResultRows PdfExportDaten::getBenutzerData(qint64 benutzerNr) const
{
    return lade(benutzerAbfrage(benutzerNr));
}

ResultRows PdfExportDaten::getGemeindeData(qint64 benutzerNr) const
{
    return lade(gemeindeAbfrage(benutzerNr));
}

ResultRows PdfExportDaten::getData(qint64 benutzerNr) const
{
    return lade(dienstAbfrage(benutzerNr));
}
