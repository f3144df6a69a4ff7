/*
 * Builds the workbook, gives its bytes to the platform's save dialog and turns the outcome into a
 * message. saveToExcel() only assembles the Organistenabrechnung and keeps the message of what
 * speichern() returns.
 */
#include "excel_export/excel_service.h"

#include "excel_export/organistenabrechnung.h"
#include "plattform/plattform.h"
#include "vars_und_consts.h"

#include <QDir>

QString ExcelService::saveToExcel(QWidget* parent, const Benutzer& benutzer,
                                  const QList<BerichtGemeinde>& gemeinden, const QList<bool>& gemeindeAuswahl,
                                  const ZeitraumBedingung& bedingungAb, const ZeitraumBedingung& bedingungBis)
{
    const Organistenabrechnung abrechnung(datenbank(), benutzer, gemeinden, gemeindeAuswahl, bedingungAb,
                                          bedingungBis);
    return speichern(abrechnung, parent).meldung;
}

ExcelService::Ergebnis ExcelService::speichern(const Organistenabrechnung& abrechnung, QWidget* parent,
                                               const QString& vorschlag)
{
    // The workbook is built before the dialog opens: a failure asks nothing.
    const QByteArray bytes = abrechnung.erstellen();
    const std::optional<QString> pfad =
        Plattform::saveFileDialog().save(parent, QStringLiteral("Dateinamen auswählen:"), vorschlag, bytes);
    // No path is treated as a cancelled dialog: a normal result with gespeichert false and an
    // empty pfad, not an exception.
    if (!pfad)
        return {false, QStringLiteral("Abbruch."), QString()};
    // Only the message gets native separators (backslashes on Windows); pfad keeps the path as the
    // dialog returned it.
    return {true,
            QStringLiteral("Excel-Datei nach ") + QDir::toNativeSeparators(*pfad) +
                QStringLiteral(" gespeichert."),
            *pfad};
}
