#pragma once

#include "app_global.h"
#include "berichte/export_grundlage.h"
#include "daten/bericht_daten.h"

#include <QString>

// The three loads of the Excel export screen for one user: the user row, the
// employers the user has services with, and the services. Each load opens the
// database file, runs its statement and closes the file again; failures throw
// Fehler.
class APP_EXPORT ExcelExportDaten {
public:
    ExcelExportDaten(const QString& datenbankPfad, qint64 benutzerNr);

    ResultRows getBenutzerData() const;
    ResultRows getGemeindeData() const;
    // The first row of the user's services, or none: the screen only asks
    // whether there are any, and the workbook reads the services itself.
    ResultRows getData() const;

    // The three loads in their order, as the export screen takes them.
    ExportGrundlage alles() const;

    static QString gemeindeStatement(qint64 benutzerNr);
    static QString dienstStatement(qint64 benutzerNr);

private:
    BerichtDaten m_daten;
    qint64 m_benutzerNr;
};
