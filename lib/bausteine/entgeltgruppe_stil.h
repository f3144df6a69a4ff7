#pragma once

#include "app_global.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

// The text colour that marks a pay group wherever pay rates are offered for
// choice. Only the whole upper-case letters A, B, C, D, I, M, U and V have a
// colour; any other group text is drawn in the default text colour (none).
class APP_EXPORT EntgeltgruppeStil {
public:
    // The group's own colour, as drawn on a light background.
    static std::optional<QColor> farbe(const QString& gruppe);
    // The colour to draw with on palette's base: on a dark base a lighter
    // shade of the same hue, since the own colours (brown, purple) would
    // hardly stand out there.
    static std::optional<QColor> farbe(const QString& gruppe, const QPalette& palette);
    static bool istDunkel(const QPalette& palette);
};

// The name the pay-rate drop-downs call: the colour for the group on palette.
APP_EXPORT std::optional<QColor> setEntgeltgruppeStyle(const QString& gruppe,
                                                       const QPalette& palette = QPalette());
