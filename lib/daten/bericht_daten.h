#pragma once

#include "app_global.h"
#include "daten/benutzer.h"
#include "daten/bericht_gemeinde.h"

#include <QList>
#include <QString>
#include <optional>

// What the loads of both export screens share: the user statement, the frame
// of the employer and service statements around each report's own columns,
// and the loading itself, each row read into its record here. Each load
// opens the database file, runs its statement and closes the file again;
// failures throw Fehler.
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

    // The user; none when no user has this number.
    std::optional<Benutzer> benutzer(qint64 benutzerNr) const;
    // The rows of an employer statement, in the order the database gives
    // them, each with its employer's travel costs.
    QList<BerichtGemeinde> gemeinden(const QString& statement) const;
    // Whether the statement has a row: it is stepped once instead of being
    // read to its end.
    bool hatZeilen(const QString& statement) const;

private:
    QString m_datenbankPfad;
};
