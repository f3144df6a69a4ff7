#pragma once

#include "app_global.h"

class QWidget;

class APP_EXPORT UIHelpers {
public:
    // Width of the application window in logical pixels.
    static int pageWidth(const QWidget* context);
};
