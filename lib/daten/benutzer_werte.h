#pragma once

#include <QString>
#include <optional>

// The values the user form writes, in the column order of its insert and update.
// Texts are stored as typed (empty, never NULL); a missing number or date is NULL.
struct BenutzerWerte {
    QString name;
    QString vorname;
    QString nachname;
    QString strasse;
    QString ort;
    bool chorleiter = false;
    bool organist = false;
    QString pruefung;
    std::optional<qint64> stufe;
    std::optional<double> stundensatz;
    std::optional<qint64> pruefungsjahr; // yyyymmdd
    std::optional<qint64> berufstart;    // yyyymmdd
    QString telefon;
    QString email;
    QString bemerkung;
    QString sonstiges;
};
