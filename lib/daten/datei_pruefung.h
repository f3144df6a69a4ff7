#pragma once

#include "app_global.h"
#include "datenbank/database.h"

#include <QString>
#include <QStringList>

// What start-up asks of a database file before anything is written into it,
// on a connection of its own that lives as long as this object. Every
// failure throws Fehler.
class APP_EXPORT DateiPruefung {
public:
    // Opens the file for reading and writing and creates it when it is
    // missing; a statement waits wartezeitMs for another program's lock.
    static DateiPruefung oeffne(const QString& pfad, int wartezeitMs);
    // Opens an existing file for reading only; nothing is created or written.
    static DateiPruefung oeffneLesend(const QString& pfad);

    // "ok" when every page reads back sound, otherwise SQLite's first finding.
    QString schnellPruefung();
    // Whether every table and index the schema script creates is there
    // already, so that running the script would write nothing.
    bool enthaeltSchema(const QString& schemaSkript);
    // Runs the schema script: creates what is missing.
    void richteEin(const QString& schemaSkript);

    // Makes a check running on this connection in another thread stop with
    // a failure; the only call that may come from another thread.
    void unterbrechen();

    // The triggers and views in the file, by name: the program makes none,
    // and one that came with the file would act on every save.
    QStringList fremdeAnweisungen();

private:
    explicit DateiPruefung(Database db)
        : m_db(std::move(db))
    {
    }
    Database m_db;
};
