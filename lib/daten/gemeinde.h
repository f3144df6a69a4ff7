#pragma once

#include "daten/fahrtkosten.h"

#include <QString>
#include <optional>

// One employer (a parish or another place of service) as stored, and what
// the employer form writes, in the column order of its insert and update.
// Texts are stored as typed (empty, never NULL); no date is NULL. The id and
// the default mark are read, never written by the form.
struct Gemeinde {
    qint64 gemeindeId = 0;
    QString name;
    QString strasse;
    QString ort;
    QString km;
    QString telefon;
    QString mobilfunk;
    QString email;
    std::optional<qint64> taetigseit; // yyyymmdd
    QString taetigals;
    QString vereinbarung;
    QString bemerkung;
    QString sonstiges;
    bool istDefault = false; // gemeindedefault is exactly 1

    // What the employer pays for the way (table GemeindeFahrtkosten).
    Fahrtkosten fahrtkosten;
};
