/*
 * Ties one database path and one user number to the loads of the Excel export, which alles()
 * gathers into one ExportGrundlage.
 */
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
    return m_daten.gemeinden(AbrechnungsArt::Excel, m_benutzerNr);
}

bool ExcelExportDaten::getData() const
{
    return m_daten.hatDienste(AbrechnungsArt::Excel, m_benutzerNr);
}

ExportGrundlage ExcelExportDaten::alles() const
{
    // Named locals fix the order of the loads; as arguments of one call they could run in any
    // order.
    std::optional<Benutzer> benutzer = getBenutzerData();
    QList<BerichtGemeinde> gemeinden = getGemeindeData();
    return ExportGrundlage(std::move(benutzer), std::move(gemeinden), getData());
}
