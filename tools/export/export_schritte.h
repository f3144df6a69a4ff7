#pragma once

#include "berichte/abrechnungs_lauf.h"

#include <QDateTime>
#include <QString>
#include <optional>

class Fehler;
struct ExportArguments;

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

    // Gives an older database the tables the program added since (what was
    // submitted among them), as the program's start does; a file that
    // cannot be written stays as it is, and the mark then says why it is
    // missing.
    static void ergaenzeTabellen(const QString& datenbank);

    // Before a document is written: which services it takes, all of the
    // period's or, with --nur-offene, those no document of its kind took
    // yet; gemeinden are the ticked employers' ids. Throws Fehler.
    static AbrechnungsLauf bereiteVor(const ExportArguments& argumente, AbrechnungsArt art,
                                      const QList<qint64>& gemeinden);
    // After it was written to pfad: marks its services as submitted unless
    // --ohne-vermerk says not to, and returns the line to print, with why
    // the mark is missing when it could not be stored.
    static QString vermerke(const ExportArguments& argumente, const AbrechnungsLauf& lauf,
                            const QString& meldung, const QString& pfad);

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
