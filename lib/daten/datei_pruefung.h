#pragma once

#include "app_global.h"
#include "datenbank/database.h"

#include <QString>
#include <QStringList>

// What start-up asks of a database file before anything is written into it.
class APP_EXPORT DateiPruefung {
public:
    explicit DateiPruefung(Database& db)
        : m_db(db)
    {
    }

    // "ok" when every page reads back sound, otherwise SQLite's first finding.
    QString schnellPruefung();
    // Whether every table and index the schema script creates is there
    // already, so that running the script would write nothing.
    bool enthaeltSchema(const QString& schemaSkript);
    // The triggers and views in the file, by name: the program makes none,
    // and one that came with the file would act on every save.
    QStringList fremdeAnweisungen();

private:
    Database& m_db;
};
