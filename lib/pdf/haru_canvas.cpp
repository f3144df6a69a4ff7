#include "pdf/haru_canvas.h"

#include "pdf/haru_fonts.h"

void HaruCanvas::drawText(const PdfTextStyle& style, double x, double baseline, const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    const QByteArray bytes = m_fonts.encode(style, text);
    HPDF_Page_SetRGBFill(m_page, HPDF_REAL(style.color.red), HPDF_REAL(style.color.green),
                         HPDF_REAL(style.color.blue));
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetFontAndSize(m_page, m_fonts.font(style), HPDF_REAL(style.size));
    HPDF_Page_TextOut(m_page, HPDF_REAL(x), HPDF_REAL(m_pageHeight - baseline), bytes.constData());
    HPDF_Page_EndText(m_page);
}

void HaruCanvas::drawPath(const QList<QPointF>& points, bool closed, const PdfPaintStyle& paint)
{
    if (points.size() < 2)
        return;
    const auto r = HPDF_REAL(paint.color.red);
    const auto g = HPDF_REAL(paint.color.green);
    const auto b = HPDF_REAL(paint.color.blue);
    if (paint.mode == PdfPaintStyle::Mode::Stroke) {
        HPDF_Page_SetLineWidth(m_page, HPDF_REAL(paint.lineWidth));
        HPDF_Page_SetRGBStroke(m_page, r, g, b);
    } else {
        HPDF_Page_SetRGBFill(m_page, r, g, b);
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
