#pragma once

#include "app_global.h"

// Inner margins of a box or a table cell, in points.
struct APP_EXPORT PdfEdgeInsets {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    static PdfEdgeInsets all(double value) { return {value, value, value, value}; }
    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
};
