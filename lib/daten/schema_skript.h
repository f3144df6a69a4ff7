#pragma once

#include "app_global.h"

#include <QString>

// The schema script in its two parts: the tables every file of the program
// has had from the start, and what the script gained later, below its line
// "-- Added later". A file or backup without the later part is an older one,
// not a damaged one: it is used as it is, and gains that part when it can
// be written.
class APP_EXPORT SchemaSkript {
public:
    // The statements above the line; the whole script when there is none.
    static QString grundteil(const QString& skript);
    // The statements below the line; empty when there is none.
    static QString ergaenzung(const QString& skript);
};
