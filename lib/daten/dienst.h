#pragma once

#include <QString>
#include <memory>
#include <optional>

// The row of a service as it lies in the file, every column with its stored
// value and type; only the data unit looks inside.
struct DienstSpeicherstand;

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
    // Set when read from the file: what undoing a delete writes back, so a
    // NULL km stays NULL, a real duration that real, a blob that blob.
    std::shared_ptr<const DienstSpeicherstand> gespeichert;

    // What stundenGenau stores: the duration in milliseconds.
    qint64 dauer() const { return datumBis - datumVon; }
};
