#pragma once

#include "app_global.h"
#include "pdf/pdf_text_style.h"

#include <QString>

// What layout needs to know about the fonts: how wide a text is and how tall
// its lines are. All values in points.
class APP_EXPORT PdfMetrics {
public:
    virtual ~PdfMetrics() = default;
    virtual double textWidth(const PdfTextStyle& style, QStringView text) const = 0;
    // Every face shares the theme's line metrics, so texts of different faces
    // in neighbouring cells sit on the same baselines.
    virtual double lineHeight(double size) const = 0;
    virtual double ascent(double size) const = 0;
};
