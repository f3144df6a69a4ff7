/*
 * Sets up the shared export page for Excel: art() bundles titles, loader and export step into one
 * ExportArt for the base class. The export step builds an Organistenabrechnung from the chosen
 * employers and period and hands it to ExcelService for saving.
 */
#include "screens/export/excel_export_seite.h"

#include "excel_export/excel_export_daten.h"
#include "excel_export/excel_service.h"
#include "excel_export/organistenabrechnung.h"
#include "vars_und_consts.h"

ExcelExport::ExcelExport(QWidget* parent)
    : ExportSeite(art(), parent)
{
    setObjectName(QStringLiteral("excelExport"));
}

// Runs while the base class is still waiting for its argument, so it must not rely on any state of
// the page.
ExportArt ExcelExport::art()
{
    ExportArt art;
    art.ohneDatenTitel = QStringLiteral("Erstellen von Export => Excel");
    art.mitDatenTitel = QStringLiteral("Erstellen von Export > Excel.xlsx");
    art.laden = [](qint64 nr) { return ExcelExportDaten(datenbank(), nr).alles(); };
    art.buttonTipp = QStringLiteral("Excel-Arbeitsmappe erstellen und speichern (Eingabetaste)");
    art.fehlgeschlagen = QStringLiteral("Die Excel-Datei wurde nicht erstellt.");
    art.exportieren = [](const ExportAuftrag& a) {
        Organistenabrechnung abrechnung(datenbank(), a.daten.berichtsBenutzer(), a.daten.gemeinden(),
                                        a.gemeindeAuswahl, ZeitraumBedingung::ab(a.ab),
                                        ZeitraumBedingung::bis(a.bis));
        abrechnung.setzeNurOffene(a.nurOffene);
        const ExcelService::Ergebnis ergebnis =
            ExcelService::speichern(abrechnung, a.dialogParent, a.dateiVorschlag);
        // The path is passed on only when the workbook was saved; the message goes along either
        // way.
        return ExportErgebnis{ergebnis.meldung,
                              ergebnis.gespeichert ? std::optional<QString>(ergebnis.pfad) : std::nullopt};
    };
    art.abrechnungsArt = AbrechnungsArt::Excel;
    art.dateiWort = QStringLiteral("Abrechnung");
    art.endung = QStringLiteral(".xlsx");
    return art;
}
