#pragma once

#include <QString>
#include <optional>

// One recorded service as stored. The entry form and the edit screen write
// employer, pay rate, times, km and remark; the duration is written as end
// minus start. A service keeps the user it was recorded for.
struct Dienst {
    qint64 dienstId = 0;
    qint64 benutzerNr = 0;
    qint64 gemeindeNr = 0;
    qint64 entgeltNr = 0;
    qint64 datumVon = 0;                // milliseconds since 1970-01-01 00:00 UTC
    qint64 datumBis = 0;                // milliseconds since 1970-01-01 00:00 UTC
    std::optional<qint64> stundenGenau; // as stored; writes take dauer()
    QString km;                         // as typed
    QString bemerkung;                  // as typed

    // What stundenGenau stores: the duration in milliseconds.
    qint64 dauer() const { return datumBis - datumVon; }
};
