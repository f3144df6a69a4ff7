#include "datenbank/database_error.h"
#include "excel_export/excel_export_daten.h"
#include "excel_export/excel_service.h"
#include "excel_export/organistenabrechnung.h"
#include "export_commands.h"
#include "plattform/atomic_file.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

int nichtsGeschrieben(const QString& meldung)
{
    QTextStream(stderr) << meldung << Qt::endl;
    return 2;
}

} // namespace

// Runs the Excel export screen's loads for the user, ticks the employers given
// by id and writes the same workbook the screen saves, to --out.
int runXlsxExport(const ExportArguments& argumente)
{
    // Opening would create a missing file; a typo in --db must not leave an
    // empty database behind.
    if (!QFileInfo(argumente.datenbank).isFile())
        return nichtsGeschrieben(QStringLiteral("Die Datenbank %1 gibt es nicht.").arg(argumente.datenbank));

    ResultRows benutzer;
    ResultRows gemeinden;
    ResultRows dienste;
    try {
        const ExcelExportDaten daten(argumente.datenbank, argumente.benutzer);
        benutzer = daten.getBenutzerData();
        gemeinden = daten.getGemeindeData();
        dienste = daten.getData();
    } catch (const DatabaseError& e) {
        return nichtsGeschrieben(QStringLiteral("Die Datenbank lässt sich nicht lesen: %1").arg(e.detail()));
    }
    if (benutzer.isEmpty())
        return nichtsGeschrieben(
            QStringLiteral("Einen Benutzer mit der Nummer %1 gibt es nicht.").arg(argumente.benutzer));
    if (dienste.isEmpty())
        return nichtsGeschrieben(
            QStringLiteral("Für Benutzer %1 sind keine Dienste erfasst.").arg(argumente.benutzer));

    // The ticks follow the screen's employer list, so the sheets come in its
    // order whatever order the ids were given in.
    QList<bool> auswahl;
    QList<qint64> gefunden;
    for (const ResultRow& gemeinde : gemeinden) {
        const qint64 id = gemeinde.value(QStringLiteral("gemeinde_id")).toInt();
        auswahl.append(argumente.gemeinden.contains(id));
        gefunden.append(id);
    }
    for (const qint64 id : argumente.gemeinden) {
        if (!gefunden.contains(id))
            return nichtsGeschrieben(
                QStringLiteral("Beim Dienstgeber %1 hat Benutzer %2 keine Dienste erfasst.")
                    .arg(id)
                    .arg(argumente.benutzer));
    }

    const Organistenabrechnung abrechnung(argumente.datenbank, benutzer.first(), gemeinden, auswahl,
                                          ZeitraumBedingung::ab(argumente.von),
                                          ZeitraumBedingung::bis(argumente.bis));
    const ExcelService::Ergebnis ergebnis =
        ExcelService::speichern(abrechnung, [&argumente](const QByteArray& bytes) {
            writeFileAtomically(argumente.ausgabe, bytes);
            return std::optional<QString>(argumente.ausgabe);
        });
    if (!ergebnis.gespeichert)
        return nichtsGeschrieben(ergebnis.meldung);
    QTextStream(stdout) << ergebnis.meldung << Qt::endl;
    return 0;
}
