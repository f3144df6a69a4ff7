#pragma once

#include <QString>

// What the entry form and the edit screen write for one service. The user is
// not part of it: a service keeps the user it was recorded for.
struct DienstWerte {
    qint64 gemeindeNr = 0;
    qint64 entgeltNr = 0;
    qint64 datumVon = 0; // milliseconds since 1970-01-01 00:00 UTC
    qint64 datumBis = 0; // milliseconds since 1970-01-01 00:00 UTC
    QString km;          // as typed
    QString bemerkung;   // as typed

    // What stundenGenau stores: the duration in milliseconds.
    qint64 dauer() const { return datumBis - datumVon; }
};
