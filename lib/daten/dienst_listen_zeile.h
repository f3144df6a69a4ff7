#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// One service as the list and the edit screen show it: with the names of its
// user, employer and pay rate.
struct DienstListenZeile {
    qint64 dienstId = 0;
    qint64 benutzerId = 0;
    qint64 entgeltId = 0;
    std::optional<qint64> datumVon; // milliseconds since 1970-01-01 00:00 UTC
    std::optional<qint64> datumBis;
    QString nutzerName;
    QString gemeindeName;
    QString dienstart;
    QString gruppe;
    QString bemerkung;
};
// Long lists grow by moving their rows, not by copying them one by one.
Q_DECLARE_TYPEINFO(DienstListenZeile, Q_RELOCATABLE_TYPE);

// What the edit screen loads of one service: its list row with the employer
// and the values the form shows.
struct DienstZumBearbeiten {
    DienstListenZeile zeile;
    qint64 gemeindeId = 0;
    QString km;
    QString bemerkung;
};
