#pragma once

#include <QString>
#include <optional>

// The values the employer form writes, in the column order of its insert and
// update. Texts are stored as typed (empty, never NULL); no date is NULL.
struct GemeindeWerte {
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
};
