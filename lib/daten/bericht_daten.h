#pragma once

#include "app_global.h"
#include "datenbank/result_row.h"

#include <QString>

// What the loads of both export screens share: the user statement, the frame
// of the employer and service statements around each report's own columns,
// and the loading itself. Each load opens the database file, runs its
// statement and closes the file again; failures throw Fehler.
//
// Only the user's id, a number from the database, is written into these
// statements; no typed text ever reaches them.
class APP_EXPORT BerichtDaten {
public:
    explicit BerichtDaten(QString datenbankPfad);

    // The user's row of Benutzer, all columns.
    static QString benutzerStatement(qint64 benutzerNr);
    // spalten: the report's columns of Gemeinde AS g; the employers with at
    // least one service of the user, in the order of their ids (the order
    // they were entered in), whatever plan SQLite picks. EXISTS stops at an
    // employer's first service, found through the employer's index (the "+"
    // keeps the index on the user's services out of it); a join with DISTINCT
    // would read every service of the user to find a handful of employers.
    static QString gemeindeStatement(const QString& spalten, qint64 benutzerNr);
    // kopf: the report's "SELECT … WHERE b.benutzer_id = "; the user's services.
    static QString dienstStatement(const QString& kopf, qint64 benutzerNr);

    ResultRows lade(const QString& statement) const;
    // The statement's first row alone (none when it has no rows): where only
    // whether there are rows counts, or only the first one is used, the
    // statement is stepped once instead of being read to its end.
    ResultRows ersteZeile(const QString& statement) const;

private:
    QString m_datenbankPfad;
};
