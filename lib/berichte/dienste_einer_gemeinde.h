#pragma once

#include "app_global.h"

#include <QString>

// The FROM and WHERE part that both reports use to read one user's services
// with one employer: services, user, employer and pay rate joined, the two
// ids written as integers. Only those integers reach the text.
//
// The services are found through the employer's indexes, whatever the
// statement groups or orders by: the "+" before d.benutzer_id keeps SQLite
// from walking all of the user's services (by the index on user and start)
// once per employer, which it would otherwise prefer for a GROUP BY or ORDER
// BY start or for a period, and which costs a musician with many employers
// ten times the time. The rows stay the same: the "+" only takes the index
// away from that term.
class APP_EXPORT DiensteEinerGemeinde {
public:
    // einzug: the spaces before FROM and WHERE; the AND lines get two more.
    // The text ends right after the last join, without a line break.
    static QString klausel(int einzug, qint64 benutzerId, qint64 gemeindeId);
};
