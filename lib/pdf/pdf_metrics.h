#pragma once

#include "app_global.h"
#include "pdf/pdf_text_style.h"

#include <QString>

// What layout needs to know about the fonts: how wide a text is and how tall
// its lines are. All values in points.
class APP_EXPORT PdfMetrics {
public:
    PdfMetrics();
    virtual ~PdfMetrics() = default;
    PdfMetrics(const PdfMetrics&) = delete;
    PdfMetrics& operator=(const PdfMetrics&) = delete;

    // Different for every metrics object of the process, also for one made
    // where another was before: what an element keeps of its layout belongs
    // to the metrics it was laid out with.
    quint64 kennung() const { return m_kennung; }

    virtual double textWidth(const PdfTextStyle& style, QStringView text) const = 0;
    // Every face shares the theme's line metrics, so texts of different faces
    // in neighbouring cells sit on the same baselines.
    virtual double lineHeight(double size) const = 0;
    virtual double ascent(double size) const = 0;

private:
    quint64 m_kennung;
};
