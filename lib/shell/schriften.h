#pragma once

#include "app_global.h"

#include <QString>

// The font families the screens ask for by name: "HungryFood" (the display
// face of the home screen's title, shipped as Lobster) and "RobotoMono"
// (shipped as Roboto Mono). The files keep their own family names, as their
// licence asks; the program's names lead to them as substitutes.
class APP_EXPORT Schriften {
public:
    static inline const QString hungryFood = QStringLiteral("HungryFood");
    static inline const QString robotoMono = QStringLiteral("RobotoMono");

    // Reads the system's font configuration in a thread of its own, before
    // the application object exists, so that the window's first text does
    // not wait for it; registrieren() waits for what is left of it.
    static void vorbereiten();

    // Loads the shipped files once per process; a missing file leaves its
    // family to the system's fallback.
    static void registrieren();
};
