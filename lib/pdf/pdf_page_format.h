/*
 * Holds page size and margins in points of 1/72 inch and derives the area they leave for content.
 */
#pragma once

#include "app_global.h"

// Page size and margins in points.
struct APP_EXPORT PdfPageFormat {
    double width = 0.0;
    double height = 0.0;
    double marginLeft = 0.0;
    double marginTop = 0.0;
    double marginRight = 0.0;
    double marginBottom = 0.0;

    // 210 × 297 mm, portrait.
    static PdfPageFormat a4(double marginLeftRight, double marginTopBottom)
    {
        // The values follow the order of the fields above; A4 comes to about 595.28 by 841.89
        // points.
        return {210.0 / 25.4 * 72.0, 297.0 / 25.4 * 72.0, marginLeftRight,
                marginTopBottom,     marginLeftRight,     marginTopBottom};
    }
    double contentWidth() const { return width - marginLeft - marginRight; }
    double contentHeight() const { return height - marginTop - marginBottom; }
};
