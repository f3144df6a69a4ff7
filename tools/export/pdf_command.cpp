#include "ausgabe_datei_dialog.h"
#include "datenbank/database_error.h"
#include "export_commands.h"
#include "pdf_ostelbing_export/pdf_export_daten.h"
#include "pdf_ostelbing_export/pdf_export_fehler.h"
#include "pdf_ostelbing_export/pdf_service.h"
#include "plattform/plattform.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

int fehler(const QString& meldung)
{
    QTextStream(stderr) << meldung << Qt::endl;
    return 2;
}

} // namespace

// Runs the loads of the PDF export screen for the given user, ticks the given
// employers among the employers the screen would list, and makes the report
// with the same PdfService, written to --out.
int runPdfExport(const ExportArguments& argumente)
{
    // Opening a missing file would create an empty database; refuse instead.
    const QFileInfo datei(argumente.datenbank);
    if (!datei.isFile() || !datei.isReadable())
        return fehler(
            QStringLiteral("Die Datenbank „%1“ kann nicht gelesen werden.").arg(argumente.datenbank));
    if (argumente.von && argumente.bis && *argumente.bis < *argumente.von)
        return fehler(QStringLiteral("Zeitraum ist ungültig: --bis liegt vor --von."));

    try {
        const PdfExportDaten daten(argumente.datenbank);
        const ResultRows benutzer = daten.getBenutzerData(argumente.benutzer);
        if (benutzer.isEmpty())
            return fehler(QStringLiteral("Unbekannter Benutzer %1.").arg(argumente.benutzer));
        const ResultRows gemeinden = daten.getGemeindeData(argumente.benutzer);
        QList<bool> auswahl(gemeinden.size(), false);
        for (const qint64 nr : argumente.gemeinden) {
            bool gefunden = false;
            for (int i = 0; i < gemeinden.size(); ++i) {
                if (gemeinden[i]["gemeinde_id"].toInt() == nr)
                    auswahl[i] = gefunden = true;
            }
            if (!gefunden)
                return fehler(
                    QStringLiteral("Unbekannter Dienstgeber %1 (oder keine Dienste von Benutzer %2 dort).")
                        .arg(nr)
                        .arg(argumente.benutzer));
        }
        const ResultRows dienste = daten.getData(argumente.benutzer);

        Plattform::registerSaveFileDialog(std::make_unique<AusgabeDateiDialog>(argumente.ausgabe));
        const QString ergebnis =
            PdfService(argumente.datenbank)
                .createContent(dienste, benutzer, gemeinden, auswahl, argumente.von, argumente.bis);
        QTextStream(stdout) << ergebnis << Qt::endl;
        return 0;
    } catch (const PdfExportFehler& e) {
        return fehler(e.meldung());
    } catch (const DatabaseError& e) {
        return fehler(QStringLiteral("Die Datenbank „%1“ kann nicht gelesen werden (%2).")
                          .arg(argumente.datenbank, e.detail()));
    }
}
