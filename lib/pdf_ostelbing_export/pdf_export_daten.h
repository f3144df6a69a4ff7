#pragma once

#include "app_global.h"
#include "berichte/export_grundlage.h"
#include "daten/bericht_daten.h"
#include "vars_und_consts.h"

#include <QString>

// The three loads of the PDF export: the user, the employers with services of
// that user, and the user's services. Each opens the database file, runs its
// statement and closes the file again; failures throw Fehler.
class APP_EXPORT PdfExportDaten {
public:
    explicit PdfExportDaten(QString datenbankPfad = datenbank())
        : m_daten(std::move(datenbankPfad))
    {
    }

    // The user; none when no user has this number.
    std::optional<Benutzer> getBenutzerData(qint64 benutzerNr) const;
    // Statement G-PDF: one employer per row with at least one of the user's services.
    QList<BerichtGemeinde> getGemeindeData(qint64 benutzerNr) const;
    // Whether the user has any service: the statement S-PDF, stepped to its
    // first row only. Its user columns are the user's own, which the report
    // takes from the user; the counts come from queries of their own.
    bool getData(qint64 benutzerNr) const;

    // The three loads in their order, as the export screen takes them.
    ExportGrundlage alles(qint64 benutzerNr) const;

private:
    BerichtDaten m_daten;
};
