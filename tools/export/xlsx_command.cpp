/*
 * Makes the Excel report in two stages: it first loads the user, the employers and the services
 * and refuses what does not fit, then saves the workbook and marks its services. Each refusal
 * returns before the save, with its own sentence on stderr. The database is prepared for marks
 * only after these checks, so a mistyped id leaves its tables as they were.
 */
#include "berichte/gemeinde_auswahl.h"
#include "excel_export/excel_export_daten.h"
#include "excel_export/excel_service.h"
#include "excel_export/organistenabrechnung.h"
#include "export_commands.h"
#include "export_schritte.h"
#include "fehler/fehler.h"

// Runs the Excel export screen's loads for the user, ticks the employers given
// by id and writes the same workbook the screen saves, to --out.
int runXlsxExport(const ExportArguments& argumente)
{
    // Has to stand before the first load, because opening a missing file would create it.
    if (ExportSchritte::datenbankFehlt(argumente.datenbank))
        return ExportSchritte::nichtsGeschrieben(
            QStringLiteral("Die Datenbank %1 gibt es nicht.").arg(argumente.datenbank));
    if (const auto abgelehnt = ExportSchritte::zeitraumAbgelehnt(argumente.von, argumente.bis))
        return ExportSchritte::nichtsGeschrieben(*abgelehnt);

    // Declared outside the try block because the checks and the workbook below still need them
    // after the loading object is gone.
    std::optional<Benutzer> benutzer;
    QList<BerichtGemeinde> gemeinden;
    bool dienste = false;
    try {
        const ExcelExportDaten daten(argumente.datenbank, argumente.benutzer);
        benutzer = daten.getBenutzerData();
        gemeinden = daten.getGemeindeData();
        dienste = daten.getData();
    } catch (const Fehler& e) {
        return ExportSchritte::fehlgeschlagen(e);
    }
    // benutzer is dereferenced further down, so an empty one must end here.
    if (!benutzer)
        return ExportSchritte::nichtsGeschrieben(
            QStringLiteral("Einen Benutzer mit der Nummer %1 gibt es nicht.").arg(argumente.benutzer));
    if (!dienste)
        return ExportSchritte::nichtsGeschrieben(
            QStringLiteral("Für Benutzer %1 sind keine Dienste erfasst.").arg(argumente.benutzer));

    const GemeindeAuswahl auswahl = GemeindeAuswahl::nachIds(gemeinden, argumente.gemeinden);
    // A single unknown id refuses the whole report; it is not written with the remaining
    // employers.
    if (auswahl.unbekannt)
        return ExportSchritte::nichtsGeschrieben(
            QStringLiteral("Beim Dienstgeber %1 hat Benutzer %2 keine Dienste erfasst.")
                .arg(*auswahl.unbekannt)
                .arg(argumente.benutzer));

    Organistenabrechnung abrechnung(argumente.datenbank, *benutzer, gemeinden, auswahl.haken,
                                    ZeitraumBedingung::ab(argumente.von),
                                    ZeitraumBedingung::bis(argumente.bis));
    try {
        // Every id given is ticked: an unknown one was refused above.
        const AbrechnungsLauf lauf =
            ExportSchritte::bereiteVor(argumente, AbrechnungsArt::Excel, argumente.gemeinden);
        // Takes the run's decision rather than argumente.nurOffene, since bereiteVor switches the
        // filter off when nothing was submitted before. It must be set before the workbook is
        // saved.
        abrechnung.setzeNurOffene(lauf.nurOffene());
        // Without this, the save would go to whichever dialog was registered before, not to --out.
        ExportSchritte::ausgabeNach(argumente.ausgabe, argumente.datenbank);
        const ExcelService::Ergebnis ergebnis = ExcelService::speichern(abrechnung);
        // Returning here skips vermerke, so services are never marked for a workbook that was not
        // saved.
        if (!ergebnis.gespeichert)
            return ExportSchritte::nichtsGeschrieben(ergebnis.meldung);
        // The mark gets the path the save reported, and vermerke runs first because its result is
        // the line to print.
        return ExportSchritte::geschrieben(
            ExportSchritte::vermerke(argumente, lauf, ergebnis.meldung, ergebnis.pfad));
    } catch (const Fehler& e) {
        return ExportSchritte::fehlgeschlagen(e);
    }
}
