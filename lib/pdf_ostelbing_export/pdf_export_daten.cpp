/*
 * Passes each load to BerichtDaten, with the settlement kind fixed to AbrechnungsArt::Pdf for
 * employers and services; the user is looked up by number alone.
 */
#include "pdf_ostelbing_export/pdf_export_daten.h"

std::optional<Benutzer> PdfExportDaten::getBenutzerData(qint64 benutzerNr) const
{
    return m_daten.benutzer(benutzerNr);
}

QList<BerichtGemeinde> PdfExportDaten::getGemeindeData(qint64 benutzerNr) const
{
    return m_daten.gemeinden(AbrechnungsArt::Pdf, benutzerNr);
}

bool PdfExportDaten::getData(qint64 benutzerNr) const
{
    return m_daten.hatDienste(AbrechnungsArt::Pdf, benutzerNr);
}

ExportGrundlage PdfExportDaten::alles(qint64 benutzerNr) const
{
    // Separate statements fix the order of the loads; C++ leaves the evaluation order of
    // constructor arguments open.
    std::optional<Benutzer> benutzer = getBenutzerData(benutzerNr);
    QList<BerichtGemeinde> gemeinden = getGemeindeData(benutzerNr);
    return ExportGrundlage(std::move(benutzer), std::move(gemeinden), getData(benutzerNr));
}
