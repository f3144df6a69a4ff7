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

    ResultRows getBenutzerData(qint64 benutzerNr) const;
    // Statement G-PDF: one row per employer with at least one of the user's services.
    ResultRows getGemeindeData(qint64 benutzerNr) const;
    // The user's services with the user's sender columns, first row only
    // (none without services): the screen asks whether there are any, and
    // the report takes its sender block from the first row; the counts come
    // from queries of their own.
    ResultRows getData(qint64 benutzerNr) const;

    // The three loads in their order, as the export screen takes them.
    ExportGrundlage alles(qint64 benutzerNr) const;

    static QString gemeindeAbfrage(qint64 benutzerNr);
    static QString dienstAbfrage(qint64 benutzerNr);

private:
    BerichtDaten m_daten;
};
