#pragma once

#include "daten/fahrtkosten.h"

#include <QString>
#include <optional>

// One employer as the reports' employer statements give it (the Excel
// statement leaves out km and taetigseit: they read as NULL). Where the PDF
// form draws a blank for a missing value, NULL stays apart from what is
// stored: the empty text, or a date that is none.
struct BerichtGemeinde {
    qint64 gemeindeId = 0;
    QString name;
    std::optional<QString> km; // as typed
    std::optional<QString> vereinbarung;
    bool taetigseitNull = true;
    std::optional<qint64> taetigseit; // yyyymmdd; none also for a stored value that is no date
    Fahrtkosten fahrtkosten;          // what the employer pays for the way (GemeindeFahrtkosten)
};
