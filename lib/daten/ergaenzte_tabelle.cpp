/*
 * Asks SQLite's own schema for a table of exactly this name; a view does not count.
 */
#include "daten/ergaenzte_tabelle.h"

#include "datenbank/database.h"

bool ErgaenzteTabelle::vorhanden(Database& db, const QString& name)
{
    return !db.query(QStringLiteral("SELECT 1 AS n FROM sqlite_schema WHERE type = 'table' AND name = ?"),
                     {name})
                .isEmpty();
}
