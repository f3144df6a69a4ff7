#pragma once

#include <QString>
#include <optional>

// One user (a musician) as stored, and what the user form writes, in the
// column order of its insert and update. Texts are stored as typed (empty,
// never NULL); a missing number or date is NULL. The id and the default
// mark are read, never written by the form.
struct Benutzer {
    qint64 benutzerId = 0;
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
    bool istDefault = false; // benutzer_default is exactly 1
    // Read only: what another program wrote into these number columns
    // instead of a number ("" when they hold a number or NULL).
    QString stufeFremd;
    QString stundensatzFremd;
};
