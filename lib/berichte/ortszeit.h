#pragma once

#include "app_global.h"

#include <QDate>
#include <QTimeZone>
#include <limits>

// The local calendar day of stored service times (milliseconds since
// 1970-01-01 00:00 UTC) for one report. The time zone is taken once; its
// offset from UTC is looked up again only when a time leaves the span
// between two of the zone's transitions. Converting each time on its own
// made the C library look at the time-zone file once per service.
class APP_EXPORT Ortszeit {
public:
    // The system's time zone, as the rest of the program shows times.
    Ortszeit();
    explicit Ortszeit(const QTimeZone& zone);

    QDate tag(qint64 millisekunden) const;

private:
    // Seconds east of UTC at that moment.
    int abstand(qint64 millisekunden) const;
    void lade(qint64 millisekunden) const;

    QTimeZone m_zone;
    // [m_von, m_bis): the span in which m_abstand holds; remembered, so
    // asking changes nothing a caller can see.
    mutable qint64 m_von = std::numeric_limits<qint64>::max();
    mutable qint64 m_bis = std::numeric_limits<qint64>::min();
    mutable int m_abstand = 0;
};
