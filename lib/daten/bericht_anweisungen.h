#pragma once

#include "app_global.h"
#include "daten/abrechnung.h"
#include "daten/dienste_auswahl.h"

#include <QString>
#include <optional>

// Every statement text of the two reports, the PDF report "Mitteilung über
// geleistete kirchenmusikalische Einsätze" and the workbook
// "Organistenabrechnung"; the data units run them (BerichtDaten,
// BerichtVerbindung) and read their rows. Only integers (the ids and the
// period's milliseconds), the stored minimum factor and the fixed condition
// of what was submitted are written into them, never typed text. The
// report's kind picks the statement where both reports have one.
class APP_EXPORT BerichtAnweisungen {
public:
    // The user's row of Benutzer, all columns.
    static QString benutzer(qint64 benutzerNr);
    // The employers with at least one service of the user (G-PDF, G-XLS),
    // with the report's columns.
    static QString gemeinden(AbrechnungsArt bericht, qint64 benutzerNr);
    // The user's services (S-PDF, S-XLS), with the report's columns.
    static QString dienste(AbrechnungsArt bericht, qint64 benutzerNr);

    // The PDF form's statements: the services per pay group ...
    static QString anzahl(const DiensteAuswahl& auswahl);
    // ... the choir rehearsals (groups V and I) per group, counted by their
    // measured duration: stundenGenau, or end minus start where a row
    // written elsewhere has no number there ...
    static QString chor(const DiensteAuswahl& auswahl);
    // ... the smallest hour factor of group D ...
    static QString minimum();
    // ... and the group-D services whose factor exceeds that minimum; with
    // no minimum the comparison is with NULL and never true.
    static QString mehrdauer(const DiensteAuswahl& auswahl, std::optional<double> minimumD);

    // The services of one workbook sheet, by start, as a parish office reads a month.
    static QString blatt(const DiensteAuswahl& auswahl);
};
