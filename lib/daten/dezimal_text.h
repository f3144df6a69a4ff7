#pragma once

#include "app_global.h"

#include <QString>

// A number as the shortest decimal text that reads back as the same number,
// with at least one digit after the point and never in exponent form:
// 1.5 → "1.5", 2 → "2.0", 0.25 → "0.25".
APP_EXPORT QString kuerzesteDezimalzahl(double value);
