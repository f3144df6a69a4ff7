#include "excel_export/excel_service.h"

#include "datenbank/database_error.h"
#include "excel_export/excel_error.h"
#include "excel_export/organistenabrechnung.h"
#include "plattform/atomic_file.h"
#include "plattform/plattform.h"
#include "vars_und_consts.h"

namespace {

const QString nichtErstellt = QStringLiteral("Die Excel-Datei wurde nicht erstellt: ");

} // namespace

QString ExcelService::saveToExcel(QWidget* parent, const ResultRow& benutzer, const ResultRows& gemeinden,
                                  const QList<bool>& gemeindeAuswahl, const ZeitraumBedingung& bedingungAb,
                                  const ZeitraumBedingung& bedingungBis)
{
    const Organistenabrechnung abrechnung(datenbank(), benutzer, gemeinden, gemeindeAuswahl, bedingungAb,
                                          bedingungBis);
    return speichern(abrechnung, parent).meldung;
}

ExcelService::Ergebnis ExcelService::speichern(const Organistenabrechnung& abrechnung, QWidget* parent)
{
    try {
        // The workbook is built before the dialog opens: a failure asks nothing.
        const QByteArray bytes = abrechnung.erstellen();
        const std::optional<QString> pfad = Plattform::saveFileDialog().save(
            parent, QStringLiteral("Dateinamen auswählen:"), QStringLiteral("tavik_dienst.xlsx"), bytes);
        if (!pfad)
            return {false, QStringLiteral("Abbruch.")};
        return {true, QStringLiteral("Excel-Datei nach ") + *pfad + QStringLiteral(" gespeichert.")};
    } catch (const DatabaseError& e) {
        return {false,
                nichtErstellt + QStringLiteral("Die Daten ließen sich nicht lesen (%1).").arg(e.detail())};
    } catch (const ExcelError& e) {
        return {false, nichtErstellt + e.meldung()};
    } catch (const FileWriteError& e) {
        return {false, QStringLiteral("Die Excel-Datei ließ sich nicht nach %1 schreiben (%2). "
                                      "Es wurde nichts gespeichert.")
                           .arg(e.path(), e.reason())};
    } catch (const std::exception& e) {
        return {false,
                nichtErstellt + QStringLiteral("Unerwarteter Fehler (%1).").arg(QString::fromUtf8(e.what()))};
    } catch (...) {
        return {false, nichtErstellt + QStringLiteral("Unerwarteter Fehler.")};
    }
}
