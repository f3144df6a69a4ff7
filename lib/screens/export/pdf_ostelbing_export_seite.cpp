/*
 * Supplies the PDF side of the shared export screen: its texts, how the data is loaded and how the
 * document is made. The base class keeps these functions and calls them when it loads and when the
 * user exports.
 */
#include "screens/export/pdf_ostelbing_export_seite.h"

#include "pdf_ostelbing_export/pdf_export_daten.h"
#include "pdf_ostelbing_export/pdf_service.h"
#include "vars_und_consts.h"

PdfOstelbingExport::PdfOstelbingExport(QWidget* parent)
    : ExportSeite(art(), parent)
{
    setObjectName(QStringLiteral("pdfOstelbingExport"));
}

ExportArt PdfOstelbingExport::art()
{
    ExportArt art;
    art.ohneDatenTitel = QStringLiteral("Erstellen von Export => PDF");
    art.mitDatenTitel = QStringLiteral("Erstellen von PDF");
    art.laden = [](qint64 nr) { return PdfExportDaten(datenbank()).alles(nr); };
    art.buttonTipp = QStringLiteral("PDF-Datei erstellen und speichern (Eingabetaste)");
    art.fehlgeschlagen = QStringLiteral("Die PDF-Datei wurde nicht erstellt.");
    art.exportieren = [](const ExportAuftrag& a) {
        // Lives for one export. The proposed name and nurOffene must be set before
        // createContent(), and gespeichertIn() is read after it; exportieren() marks services only
        // if that holds a path.
        PdfService service(datenbank(), a.dialogParent);
        service.setzeDateiVorschlag(a.dateiVorschlag);
        service.setzeNurOffene(a.nurOffene);
        const QString meldung = service.createContent(a.daten.berichtsBenutzer(), a.daten.gemeinden(),
                                                      a.gemeindeAuswahl, a.ab, a.bis);
        return ExportErgebnis{meldung, service.gespeichertIn()};
    };
    art.abrechnungsArt = AbrechnungsArt::Pdf;
    art.dateiWort = QStringLiteral("Mitteilung");
    art.endung = QStringLiteral(".pdf");
    return art;
}
