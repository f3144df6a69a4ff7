/*
 * Holds what the export commands share around the making of a report. bereiteVor settles which
 * services the report takes, and ausgabeNach must run before the report is saved, because it
 * replaces the save-file dialog registered in Plattform for the whole process. vermerke belongs
 * after a successful save, with the same AbrechnungsLauf. The last three functions print the
 * outcome and return the exit code that goes with it.
 */
#include "export_schritte.h"

#include "ausgabe_datei_dialog.h"
#include "berichte/zeitraum_gueltig.h"
#include "daten/datei_pruefung.h"
#include "daten/schema_skript.h"
#include "export_arguments.h"
#include "fehler/fehler.h"
#include "plattform/assets.h"
#include "plattform/plattform.h"

#include <QFileInfo>
#include <QTextStream>

bool ExportSchritte::datenbankFehlt(const QString& pfad)
{
    // Only what is not there at all: a folder or a pipe in its place is
    // refused by the open, with a sentence that says what lies there.
    return !QFileInfo::exists(pfad);
}

std::optional<QString> ExportSchritte::zeitraumAbgelehnt(const std::optional<QDateTime>& von,
                                                         const std::optional<QDateTime>& bis)
{
    if (zeitraumGueltig(von, bis))
        return std::nullopt;
    return QStringLiteral("Zeitraum ist ungültig: --bis liegt vor --von.");
}

void ExportSchritte::ergaenzeTabellen(const QString& datenbank)
{
    // A Fehler is dropped on purpose, so that a database which cannot be changed can still be
    // reported on.
    try {
        DateiPruefung::oeffne(datenbank, Database::defaultBusyTimeout())
            .richteEin(SchemaSkript::ergaenzung(Assets::loadText(QStringLiteral("assets/tavik.sql"))));
    } catch (const Fehler&) {
    }
}

AbrechnungsLauf ExportSchritte::bereiteVor(const ExportArguments& argumente, AbrechnungsArt art,
                                           const QList<qint64>& gemeinden)
{
    // Must come before the run is set up, which may need the added tables. With --ohne-vermerk no
    // mark will be stored, so this step leaves the file alone.
    if (!argumente.ohneVermerk)
        ergaenzeTabellen(argumente.datenbank);
    // The run can differ from the option: with --nur-offene and a count of 0 from
    // schonAbgerechnet, legeFest gets false and no service is filtered out. Callers should
    // therefore ask the run, not the arguments.
    AbrechnungsLauf lauf(argumente.datenbank, art, argumente.benutzer, gemeinden, argumente.von,
                         argumente.bis);
    // Nothing submitted yet: nothing to leave out (an older file has not even the table).
    lauf.legeFest(argumente.nurOffene && lauf.schonAbgerechnet() > 0, !argumente.ohneVermerk);
    return lauf;
}

QString ExportSchritte::vermerke(const ExportArguments& argumente, const AbrechnungsLauf& lauf,
                                 const QString& meldung, const QString& pfad)
{
    if (argumente.ohneVermerk)
        return meldung;
    const QString fehlt = lauf.vermerke(pfad);
    // The report is already written, so a mark that failed only lengthens the message and does not
    // change the exit code.
    return fehlt.isEmpty() ? meldung : meldung + QLatin1Char(' ') + fehlt;
}

void ExportSchritte::ausgabeNach(const QString& pfad, const QString& datenbank)
{
    Plattform::registerSaveFileDialog(std::make_unique<AusgabeDateiDialog>(pfad, datenbank));
}

int ExportSchritte::geschrieben(const QString& meldung)
{
    QTextStream(stdout) << meldung << Qt::endl;
    return 0;
}

int ExportSchritte::nichtsGeschrieben(const QString& meldung)
{
    QTextStream(stderr) << meldung << Qt::endl;
    return 2;
}

int ExportSchritte::fehlgeschlagen(const Fehler& fehler)
{
    QString zeile = QStringLiteral("Es wurde nichts geschrieben: ") + fehler.meldung();
    // The detail goes in brackets only when there is one, so no empty pair is printed.
    if (!fehler.detail().isEmpty())
        zeile += QStringLiteral(" (") + fehler.detail() + QStringLiteral(")");
    return nichtsGeschrieben(zeile);
}
