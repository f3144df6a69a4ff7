#include "pdf/haru_canvas.h"

#include "pdf/haru_fonts.h"

HaruCanvas::~HaruCanvas()
{
    endText();
}

void HaruCanvas::fill(const PdfColor& color)
{
    if (m_fill == color)
        return;
    HPDF_Page_SetRGBFill(m_page, HPDF_REAL(color.red), HPDF_REAL(color.green), HPDF_REAL(color.blue));
    m_fill = color;
}

void HaruCanvas::endText()
{
    if (m_inText) {
        HPDF_Page_EndText(m_page);
        m_inText = false;
    }
}

void HaruCanvas::drawText(const PdfTextStyle& style, double x, double baseline, const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    const QByteArray bytes = m_fonts.encode(style, text);
    // Colour and font belong to the graphics state, not to the text object:
    // they hold across BT/ET until set again.
    fill(style.color);
    if (!m_inText) {
        HPDF_Page_BeginText(m_page);
        m_inText = true;
    }
    const HPDF_Font font = m_fonts.font(style);
    if (font != m_font || style.size != m_fontSize) {
        HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(style.size));
        m_font = font;
        m_fontSize = style.size;
    }
    // Absolute: libharu moves from the text object's current line start.
    HPDF_Page_TextOut(m_page, HPDF_REAL(x), HPDF_REAL(m_pageHeight - baseline), bytes.constData());
}

void HaruCanvas::drawPath(const QList<QPointF>& points, bool closed, const PdfPaintStyle& paint)
{
    if (points.size() < 2)
        return;
    endText();
    if (paint.mode == PdfPaintStyle::Mode::Stroke) {
        if (m_lineWidth != paint.lineWidth) {
            HPDF_Page_SetLineWidth(m_page, HPDF_REAL(paint.lineWidth));
            m_lineWidth = paint.lineWidth;
        }
        if (m_stroke != paint.color) {
            HPDF_Page_SetRGBStroke(m_page, HPDF_REAL(paint.color.red), HPDF_REAL(paint.color.green),
                                   HPDF_REAL(paint.color.blue));
            m_stroke = paint.color;
        }
    } else {
        fill(paint.color);
    }
    HPDF_Page_MoveTo(m_page, HPDF_REAL(points[0].x()), HPDF_REAL(m_pageHeight - points[0].y()));
    for (int i = 1; i < points.size(); ++i)
        HPDF_Page_LineTo(m_page, HPDF_REAL(points[i].x()), HPDF_REAL(m_pageHeight - points[i].y()));
    if (closed)
        HPDF_Page_ClosePath(m_page);
    if (paint.mode == PdfPaintStyle::Mode::Stroke)
        HPDF_Page_Stroke(m_page);
    else
        HPDF_Page_Fill(m_page);
}
