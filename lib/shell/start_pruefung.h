#pragma once

#include "app_global.h"
#include "daten/datei_pruefung.h"
#include "fehler/fehler.h"

#include <QString>
#include <optional>

class QLockFile;

// What start-up finds before any screen may touch the database: another
// instance, a lock held by another program, a damaged file, or a file that
// is ready (checked, then set up with the schema script). Nothing is written
// into a file that failed the check.
//
// Reading every page takes as long as the rest of the start together, so it
// may run beside the first frame instead (SeitenPruefung::Nebenher): only
// for a file whose schema is complete, which the script would not write
// into, and the caller holds back every input until pruefeSeiten() answers.
class APP_EXPORT StartPruefung {
public:
    // Fremd: the file holds triggers or views, which the program never makes.
    // KeineDatei: a pipe, folder or link where the file or its journal belongs.
    enum class Ergebnis { Bereit, Belegt, Beschaedigt, Fremd, KeineDatei, LaeuftSchon, Fehlgeschlagen };
    enum class SeitenPruefung { Sofort, Nebenher };
    struct Ausgang {
        Ergebnis ergebnis = Ergebnis::Fehlgeschlagen;
        QString text;                            // the start page's German explanation; empty when ready
        QString detail;                          // the library's words
        std::optional<DateiPruefung> verbindung; // the schema connection, when ready
        bool seitenPruefungOffen = false;        // ready, but pruefeSeiten() is still to answer
    };

    // sperre lies beside the database and is held while the program runs;
    // wartezeitMs is how long one attempt waits for another program's lock.
    static Ausgang pruefe(const QString& datenbank, const QString& schema, QLockFile& sperre, int wartezeitMs,
                          SeitenPruefung seiten = SeitenPruefung::Sofort);
    // Reads every page on the given connection: Bereit or Beschaedigt (also
    // Fehlgeschlagen when the read was stopped).
    static Ausgang pruefeSeiten(DateiPruefung& datei, const QString& datenbank);

    // The instance lock for a database file.
    static QString sperrDatei(const QString& datenbank);

    static QString belegtText();
    // What a failure of the database at start-up means for the start page.
    static Ausgang fehlgeschlagen(const Fehler& f, const QString& datenbank);
};
