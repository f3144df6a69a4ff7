#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class Fehler;

// The steps in which both export commands do the same: the check of --db,
// where the report goes, and how the outcome is told.
class ExportSchritte {
public:
    // Opening a missing file would create an empty database; a typo in --db
    // must not leave one behind.
    static bool datenbankFehlt(const QString& pfad);

    // An end before the start: the German line to refuse with; nothing when
    // the period is usable.
    static std::optional<QString> zeitraumAbgelehnt(const std::optional<QDateTime>& von,
                                                    const std::optional<QDateTime>& bis);

    // From now on the save-file dialog answers with pfad, so the report is
    // saved exactly as from the screen, by the same atomic writer; the
    // database is never the target.
    static void ausgabeNach(const QString& pfad, const QString& datenbank);

    // One line on stdout; the exit code for "written".
    static int geschrieben(const QString& meldung);
    // One line on stderr; the exit code for "nothing written".
    static int nichtsGeschrieben(const QString& meldung);
    // The same for a failure: its German sentence, the library's words behind it.
    static int fehlgeschlagen(const Fehler& fehler);
};
