#pragma once

#include "pdf/pdf_canvas.h"

#include <hpdf.h>
#include <optional>

class HaruFonts;

// Draws on one libharu page; turns the layout's top-down coordinates into
// PDF's bottom-up ones. Colour, line width and font are written only when
// they change, and texts that follow one another share one text object: a
// form repeats the same black 12 pt text hundreds of times a page, and each
// repetition was file size for nothing. The last text object is closed when
// the canvas goes away, so one canvas draws one page.
class HaruCanvas : public PdfCanvas {
public:
    HaruCanvas(HPDF_Page page, const HaruFonts& fonts, double pageHeight)
        : m_page(page)
        , m_fonts(fonts)
        , m_pageHeight(pageHeight)
    {
    }
    ~HaruCanvas() override;
    HaruCanvas(const HaruCanvas&) = delete;
    HaruCanvas& operator=(const HaruCanvas&) = delete;

    void drawText(const PdfTextStyle& style, double x, double baseline, const QString& text) override;
    void drawPath(const QList<QPointF>& points, bool closed, const PdfPaintStyle& paint) override;

private:
    void fill(const PdfColor& color);
    void endText();

    HPDF_Page m_page;
    const HaruFonts& m_fonts;
    double m_pageHeight;
    bool m_inText = false;
    std::optional<PdfColor> m_fill;
    std::optional<PdfColor> m_stroke;
    std::optional<double> m_lineWidth;
    HPDF_Font m_font = nullptr;
    double m_fontSize = 0.0;
};
