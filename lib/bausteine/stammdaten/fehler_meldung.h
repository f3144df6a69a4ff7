#pragma once

#include "app_global.h"

#include <QString>

class Seite;

// Reports a failed database step of a screen in the message bar: what failed,
// in German, with the data layer's reason on a second line. A screen that is
// still being built (it loads before it is shown) reports once it is on top.
class APP_EXPORT FehlerMeldung {
public:
    static void zeige(Seite* seite, const QString& was, const QString& grund);
};
