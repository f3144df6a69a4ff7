#include "excel_export/excel_export_daten.h"

#include "datenbank/database.h"

// Only the user's id, a number from the database, is written into these texts.

ExcelExportDaten::ExcelExportDaten(const QString& datenbankPfad, qint64 benutzerNr)
    : m_datenbankPfad(datenbankPfad)
    , m_benutzerNr(benutzerNr)
{
}

ResultRows ExcelExportDaten::getBenutzerData() const
{
    return lade(benutzerStatement(m_benutzerNr));
}

ResultRows ExcelExportDaten::getGemeindeData() const
{
    return lade(gemeindeStatement(m_benutzerNr));
}

ResultRows ExcelExportDaten::getData() const
{
    return lade(dienstStatement(m_benutzerNr));
}

ResultRows ExcelExportDaten::lade(const QString& statement) const
{
    Database db = Database::open(m_datenbankPfad);
    return db.query(statement);
}

QString ExcelExportDaten::benutzerStatement(qint64 benutzerNr)
{
    return QStringLiteral("          SELECT * \n"
                          "          FROM Benutzer\n"
                          "          WHERE benutzer_id = ") +
           QString::number(benutzerNr) + QStringLiteral("\n        ");
}

QString ExcelExportDaten::gemeindeStatement(qint64 benutzerNr)
{
    return QStringLiteral("          SELECT DISTINCT g.name, g.gemeindedefault, g.gemeinde_id, "
                          "g.vereinbarung\n"
                          "          FROM Gemeinde AS g, Benutzer AS b, Dienste as d\n"
                          "          WHERE b.benutzer_id = ") +
           QString::number(benutzerNr) +
           QStringLiteral("\n"
                          "            AND d.benutzer_id = b.benutzer_id\n"
                          "            AND d.gemeinde_id = g.gemeinde_id\n"
                          "        ");
}

QString ExcelExportDaten::dienstStatement(qint64 benutzerNr)
{
    return QStringLiteral("            SELECT b.benutzer_id, b.name AS NutzerName, b.ort AS NutzerOrt, "
                          "b.strasse AS NutzerStrasse, \n"
                          "            \n"
                          "            d.dienste_id, d.datum_von AS datum_von, d.datum_bis AS datum_bis, \n"
                          "            d.benutzer_id, g.name AS GemeindeName, e.entgelt_id,\n"
                          "            e.artDesDienstes AS Dienstart, e.gruppe\n"
                          "            FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                          "            WHERE b.benutzer_id = ") +
           QString::number(benutzerNr) +
           QStringLiteral("\n"
                          "              AND d.benutzer_id = b.benutzer_id\n"
                          "              AND d.entgelt_id  = e.entgelt_id\n"
                          "              AND d.gemeinde_id = g.gemeinde_id\n"
                          "          ");
}
