#pragma once

#include "pdf/pdf_canvas.h"

#include <hpdf.h>

class HaruFonts;

// Draws on one libharu page; turns the layout's top-down coordinates into
// PDF's bottom-up ones.
class HaruCanvas : public PdfCanvas {
public:
    HaruCanvas(HPDF_Page page, const HaruFonts& fonts, double pageHeight)
        : m_page(page)
        , m_fonts(fonts)
        , m_pageHeight(pageHeight)
    {
    }

    void drawText(const PdfTextStyle& style, double x, double baseline, const QString& text) override;
    void drawPath(const QList<QPointF>& points, bool closed, const PdfPaintStyle& paint) override;

private:
    HPDF_Page m_page;
    const HaruFonts& m_fonts;
    double m_pageHeight;
};
