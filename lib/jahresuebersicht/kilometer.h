#pragma once

#include "app_global.h"

#include <QString>
#include <QStringView>
#include <optional>

// A service's km text as typed, read as a German decimal: "12,5", "12.5" and
// "7" give 12.5, 12.5 and 7; a trailing "km" is allowed ("12 km"). No text
// (empty, blanks or NULL) is no trip and gives 0. Anything else ("ca. 5",
// "1.234,5", a negative number) gives 0 too, but is marked, so the user can
// see which entries the total leaves out.
struct APP_EXPORT Kilometer {
    double km = 0.0;
    bool keineZahl = false;

    static Kilometer lies(QStringView text);
    static Kilometer lies(const std::optional<QString>& text);
};
