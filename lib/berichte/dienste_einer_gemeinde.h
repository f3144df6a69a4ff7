#pragma once

#include "app_global.h"

#include <QString>

// The FROM and WHERE part that both reports use to read one user's services
// with one employer: services, user, employer and pay rate joined, the two
// ids written as integers. Only those integers reach the text.
class APP_EXPORT DiensteEinerGemeinde {
public:
    // einzug: the spaces before FROM and WHERE; the AND lines get two more.
    // The text ends right after the last join, without a line break.
    static QString klausel(int einzug, qint64 benutzerId, qint64 gemeindeId);
};
