#pragma once

#include "app_global.h"

#include <QString>

class Database;

// A table the schema script gained later: start-up adds it, but a read-only
// copy of an older file goes without. Reading such a file shows what it has
// (no km rates, nothing marked as submitted) instead of failing.
class APP_EXPORT ErgaenzteTabelle {
public:
    static bool vorhanden(Database& db, const QString& name);
};
