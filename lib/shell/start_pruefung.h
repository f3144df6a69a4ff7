#pragma once

#include "app_global.h"
#include "datenbank/database.h"

#include <QString>
#include <optional>

class QLockFile;

// What start-up finds before any screen may touch the database: another
// instance, a lock held by another program, a damaged file, or a file that
// is ready (checked, then set up with the schema script). Nothing is written
// into a file that failed the check.
class APP_EXPORT StartPruefung {
public:
    enum class Ergebnis { Bereit, Belegt, Beschaedigt, LaeuftSchon, Fehlgeschlagen };
    struct Ausgang {
        Ergebnis ergebnis = Ergebnis::Fehlgeschlagen;
        QString text;                       // the start page's German explanation; empty when ready
        QString detail;                     // the library's words
        std::optional<Database> verbindung; // the schema connection, when ready
    };

    // sperre lies beside the database and is held while the program runs;
    // wartezeitMs is how long one attempt waits for another program's lock.
    static Ausgang pruefe(const QString& datenbank, const QString& schema, QLockFile& sperre,
                          int wartezeitMs);

    // The instance lock for a database file.
    static QString sperrDatei(const QString& datenbank);

    static QString belegtText();
};
