#pragma once

#include "app_global.h"

#include <QDate>
#include <QTimeZone>
#include <vector>

// The local calendar day of stored service times (milliseconds since
// 1970-01-01 00:00 UTC) for one report. The time zone is taken once; its
// offset from UTC is looked up once per span between two of the zone's
// transitions and remembered, since a report walks the same years again for
// each employer. Converting each time on its own made the C library look at
// the time-zone file once per service.
class APP_EXPORT Ortszeit {
public:
    // The system's time zone, as the rest of the program shows times.
    Ortszeit();
    explicit Ortszeit(const QTimeZone& zone);

    // No day (an invalid QDate) for a time beyond ±300 000 years.
    QDate tag(qint64 millisekunden) const;

private:
    // [von, bis): a stretch of time in which the offset holds.
    struct Spanne {
        qint64 von;
        qint64 bis;
        int abstand;
    };

    // Seconds east of UTC at that moment.
    int abstand(qint64 millisekunden) const;
    Spanne lade(qint64 millisekunden) const;

    QTimeZone m_zone;
    // The spans asked for so far, in order and apart; remembered, so asking
    // changes nothing a caller can see. Times mostly come in order, so the
    // span of the last one is tried first.
    mutable std::vector<Spanne> m_spannen;
    mutable size_t m_zuletzt = 0;
};
