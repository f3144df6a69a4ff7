#include "berichte/gemeinde_auswahl.h"
#include "export_commands.h"
#include "export_schritte.h"
#include "fehler/fehler.h"
#include "pdf_ostelbing_export/pdf_export_daten.h"
#include "pdf_ostelbing_export/pdf_service.h"

// Runs the loads of the PDF export screen for the given user, ticks the given
// employers among the employers the screen would list, and makes the report
// with the same PdfService, written to --out.
int runPdfExport(const ExportArguments& argumente)
{
    if (ExportSchritte::datenbankFehlt(argumente.datenbank))
        return ExportSchritte::nichtsGeschrieben(
            QStringLiteral("Die Datenbank „%1“ kann nicht gelesen werden.").arg(argumente.datenbank));
    if (const auto abgelehnt = ExportSchritte::zeitraumAbgelehnt(argumente.von, argumente.bis))
        return ExportSchritte::nichtsGeschrieben(*abgelehnt);

    try {
        const PdfExportDaten daten(argumente.datenbank);
        const std::optional<Benutzer> benutzer = daten.getBenutzerData(argumente.benutzer);
        if (!benutzer)
            return ExportSchritte::nichtsGeschrieben(
                QStringLiteral("Unbekannter Benutzer %1.").arg(argumente.benutzer));
        const QList<BerichtGemeinde> gemeinden = daten.getGemeindeData(argumente.benutzer);
        const GemeindeAuswahl auswahl = GemeindeAuswahl::nachIds(gemeinden, argumente.gemeinden);
        if (auswahl.unbekannt)
            return ExportSchritte::nichtsGeschrieben(
                QStringLiteral("Unbekannter Dienstgeber %1 (oder keine Dienste von Benutzer %2 dort).")
                    .arg(*auswahl.unbekannt)
                    .arg(argumente.benutzer));

        // Every id given is ticked: an unknown one was refused above.
        const AbrechnungsLauf lauf =
            ExportSchritte::bereiteVor(argumente, AbrechnungsArt::Pdf, argumente.gemeinden);

        ExportSchritte::ausgabeNach(argumente.ausgabe, argumente.datenbank);
        PdfService service(argumente.datenbank);
        service.setzeNurOffene(lauf.nurOffene());
        const QString meldung =
            service.createContent(*benutzer, gemeinden, auswahl.haken, argumente.von, argumente.bis);
        if (!service.gespeichertIn())
            return ExportSchritte::nichtsGeschrieben(meldung);
        return ExportSchritte::geschrieben(
            ExportSchritte::vermerke(argumente, lauf, meldung, *service.gespeichertIn()));
    } catch (const Fehler& e) {
        return ExportSchritte::fehlgeschlagen(e);
    }
}
