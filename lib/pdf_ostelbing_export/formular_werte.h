#pragma once

#include "app_global.h"
#include "berichte/ortszeit.h"
#include "datenbank/result_row.h"

#include <QString>
#include <optional>

// Everything one copy of the report form shows for one employer.
struct APP_EXPORT FormularWerte {
    ResultRow
        dienst; // first service row: NutzerName, vorname, nachname, NutzerStrasse, NutzerOrt, pruefungsjahr
    ResultRow benutzer; // first user row: organist, chorleiter, berufstart, pruefung
    ResultRow gemeinde; // employer row: name, taetigseit, km, vereinbarung
    QString anzahlA;
    QString anzahlB;
    QString anzahlC;
    QString anzahlD;
    QString zeitraumVon;
    QString zeitraumBis;
    std::optional<double> minimumD;
    ResultRows mehrdauerListe; // Dienstart, stundenFaktor, datum_von
    Ortszeit ortszeit;         // the report's one time zone, for the days of datum_von
};
