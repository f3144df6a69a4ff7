#pragma once

#include "app_global.h"

#include <QFont>
#include <QPalette>

// The two themes of the application: Fusion's light palette, and a dark one
// whose font family is "osvar" where that font is installed.
class APP_EXPORT Theme {
public:
    static QPalette hell();
    static QPalette dunkel();
    static QFont schrift(bool dunkel, const QFont& basis);
    // Mixes two palettes; t = 0 gives von, t = 1 gives nach.
    static QPalette mischen(const QPalette& von, const QPalette& nach, qreal t);
};
