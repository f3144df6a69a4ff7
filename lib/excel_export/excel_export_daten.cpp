#include "excel_export/excel_export_daten.h"

ExcelExportDaten::ExcelExportDaten(const QString& datenbankPfad, qint64 benutzerNr)
    : m_daten(datenbankPfad)
    , m_benutzerNr(benutzerNr)
{
}

std::optional<Benutzer> ExcelExportDaten::getBenutzerData() const
{
    return m_daten.benutzer(m_benutzerNr);
}

QList<BerichtGemeinde> ExcelExportDaten::getGemeindeData() const
{
    return m_daten.gemeinden(gemeindeStatement(m_benutzerNr));
}

bool ExcelExportDaten::getData() const
{
    return m_daten.hatZeilen(dienstStatement(m_benutzerNr));
}

QString ExcelExportDaten::gemeindeStatement(qint64 benutzerNr)
{
    return BerichtDaten::gemeindeStatement(
        QStringLiteral("g.name, g.gemeindedefault, g.gemeinde_id, g.vereinbarung"), benutzerNr);
}

QString ExcelExportDaten::dienstStatement(qint64 benutzerNr)
{
    return BerichtDaten::dienstStatement(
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

ExportGrundlage ExcelExportDaten::alles() const
{
    std::optional<Benutzer> benutzer = getBenutzerData();
    QList<BerichtGemeinde> gemeinden = getGemeindeData();
    return ExportGrundlage(std::move(benutzer), std::move(gemeinden), getData());
}
