#pragma once

#include "app_global.h"
#include "datenbank/result_row.h"

#include <QString>

// The three loads of the Excel export screen for one user: the user row, the
// employers the user has services with, and the services. Each load opens the
// database file, runs its statement and closes the file again; failures throw
// DatabaseError.
class APP_EXPORT ExcelExportDaten {
public:
    ExcelExportDaten(const QString& datenbankPfad, qint64 benutzerNr);

    ResultRows getBenutzerData() const;
    ResultRows getGemeindeData() const;
    ResultRows getData() const;

    static QString benutzerStatement(qint64 benutzerNr);
    static QString gemeindeStatement(qint64 benutzerNr);
    static QString dienstStatement(qint64 benutzerNr);

private:
    ResultRows lade(const QString& statement) const;

    QString m_datenbankPfad;
    qint64 m_benutzerNr;
};
