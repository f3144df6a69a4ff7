#include "pdf_ostelbing_export/pdf_export_daten.h"

QString PdfExportDaten::gemeindeAbfrage(qint64 benutzerNr)
{
    return BerichtDaten::gemeindeStatement(
        QStringLiteral("g.name, g.name AS GemeindeName, g.gemeindedefault, g.gemeinde_id, g.vereinbarung, "
                       "g.taetigseit, g.km"),
        benutzerNr);
}

QString PdfExportDaten::dienstAbfrage(qint64 benutzerNr)
{
    return BerichtDaten::dienstStatement(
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
}

std::optional<Benutzer> PdfExportDaten::getBenutzerData(qint64 benutzerNr) const
{
    return m_daten.benutzer(benutzerNr);
}

QList<BerichtGemeinde> PdfExportDaten::getGemeindeData(qint64 benutzerNr) const
{
    return m_daten.gemeinden(gemeindeAbfrage(benutzerNr));
}

bool PdfExportDaten::getData(qint64 benutzerNr) const
{
    return m_daten.hatZeilen(dienstAbfrage(benutzerNr));
}

ExportGrundlage PdfExportDaten::alles(qint64 benutzerNr) const
{
    std::optional<Benutzer> benutzer = getBenutzerData(benutzerNr);
    QList<BerichtGemeinde> gemeinden = getGemeindeData(benutzerNr);
    return ExportGrundlage(std::move(benutzer), std::move(gemeinden), getData(benutzerNr));
}
