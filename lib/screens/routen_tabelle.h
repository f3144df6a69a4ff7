#pragma once

#include "app_global.h"

// Hands every route with its screen and title to the navigator's register.
// Called once before the application starts (runner, tools, tests).
class APP_EXPORT RoutenTabelle {
public:
    static void installieren();
};
