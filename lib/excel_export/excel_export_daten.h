#pragma once

#include "app_global.h"
#include "berichte/export_grundlage.h"
#include "daten/bericht_daten.h"

#include <QString>

// The three loads of the Excel export screen for one user: the user, the
// employers the user has services with, and whether there are services. Each load opens the
// database file, runs its statement and closes the file again; failures throw
// Fehler.
class APP_EXPORT ExcelExportDaten {
public:
    ExcelExportDaten(const QString& datenbankPfad, qint64 benutzerNr);

    // The user; none when no user has this number.
    std::optional<Benutzer> getBenutzerData() const;
    // Statement G-XLS: one employer per row with at least one of the user's services.
    QList<BerichtGemeinde> getGemeindeData() const;
    // Whether the user has any service: the statement S-XLS, stepped to its
    // first row only; the workbook reads the services itself.
    bool getData() const;

    // The three loads in their order, as the export screen takes them.
    ExportGrundlage alles() const;

private:
    BerichtDaten m_daten;
    qint64 m_benutzerNr;
};
