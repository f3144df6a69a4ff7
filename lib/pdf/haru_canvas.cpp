#include "pdf/haru_canvas.h"

#include "pdf/haru_fonts.h"

#include <algorithm>

HaruCanvas::HaruCanvas(HPDF_Page page, const HaruFonts& fonts, HaruSharedDrawings& drawings,
                       double pageHeight)
    : m_page(page)
    , m_fonts(fonts)
    , m_drawings(drawings)
    , m_pageHeight(pageHeight)
    // A new page has the one stream; it becomes an array only when a
    // drawing is put beneath it.
    , m_ownStream(static_cast<HPDF_Dict>(HPDF_Dict_GetItem(page, "Contents", HPDF_OCLASS_DICT)))
{
}

HaruCanvas::~HaruCanvas()
{
    endText();
}

void HaruCanvas::fill(const PdfColor& color, State& state)
{
    if (state.fill == color)
        return;
    HPDF_Page_SetRGBFill(m_page, HPDF_REAL(color.red), HPDF_REAL(color.green), HPDF_REAL(color.blue));
    state.fill = color;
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
    // Blanks draw nothing; asked without a trimmed copy of every text.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); }))
        return;
    const HPDF_Font font = m_fonts.setze(style, text, m_text);
    // Colour and font belong to the graphics state, not to the text object:
    // they hold across BT/ET until set again.
    fill(style.color, m_state);
    if (!m_inText) {
        HPDF_Page_BeginText(m_page);
        m_inText = true;
    }
    if (font != m_font || style.size != m_fontSize) {
        HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(style.size));
        m_font = font;
        m_fontSize = style.size;
    }
    // Absolute: libharu moves from the text object's current line start.
    HPDF_Page_TextOut(m_page, HPDF_REAL(x), HPDF_REAL(m_pageHeight - baseline), m_text.constData());
}

HaruSharedDrawings::Path HaruCanvas::onPage(const QList<QPointF>& points, bool closed,
                                            const PdfPaintStyle& paint) const
{
    HaruSharedDrawings::Path path{{}, closed, paint};
    path.points.reserve(points.size());
    for (const QPointF& point : points)
        path.points.append({point.x(), m_pageHeight - point.y()});
    return path;
}

void HaruCanvas::drawPath(const QList<QPointF>& points, bool closed, const PdfPaintStyle& paint)
{
    if (points.size() >= 2)
        m_drawing.append(onPage(points, closed, paint));
}

void HaruCanvas::drawTextPath(const QList<QPointF>& points, bool closed, const PdfPaintStyle& paint)
{
    if (points.size() < 2)
        return;
    endText();
    write(onPage(points, closed, paint), m_state);
}

void HaruCanvas::write(const HaruSharedDrawings::Path& path, State& state)
{
    const PdfPaintStyle& paint = path.paint;
    if (paint.mode == PdfPaintStyle::Mode::Stroke) {
        if (state.lineWidth != paint.lineWidth) {
            HPDF_Page_SetLineWidth(m_page, HPDF_REAL(paint.lineWidth));
            state.lineWidth = paint.lineWidth;
        }
        if (state.stroke != paint.color) {
            HPDF_Page_SetRGBStroke(m_page, HPDF_REAL(paint.color.red), HPDF_REAL(paint.color.green),
                                   HPDF_REAL(paint.color.blue));
            state.stroke = paint.color;
        }
    } else {
        fill(paint.color, state);
    }
    HPDF_Page_MoveTo(m_page, HPDF_REAL(path.points[0].x()), HPDF_REAL(path.points[0].y()));
    for (int i = 1; i < path.points.size(); ++i)
        HPDF_Page_LineTo(m_page, HPDF_REAL(path.points[i].x()), HPDF_REAL(path.points[i].y()));
    if (path.closed)
        HPDF_Page_ClosePath(m_page);
    if (paint.mode == PdfPaintStyle::Mode::Stroke)
        HPDF_Page_Stroke(m_page);
    else
        HPDF_Page_Fill(m_page);
}

HPDF_STATUS HaruCanvas::finish()
{
    endText();
    if (m_drawing.isEmpty())
        return HPDF_OK;
    if (!m_ownStream)
        return HPDF_INVALID_OBJECT;
    HPDF_Dict shared = m_drawings.find(m_drawing);
    if (!shared) {
        // libharu goes on writing into the stream it opens here. The drawing
        // is painted before the page's stream, so it starts from the initial
        // graphics state and leaves it behind as it found it.
        HPDF_STATUS status = HPDF_Page_New_Content_Stream(m_page, &shared);
        if (status != HPDF_OK || !shared)
            return status != HPDF_OK ? status : HPDF_INVALID_OBJECT;
        HPDF_Page_GSave(m_page);
        State fresh;
        for (const HaruSharedDrawings::Path& path : m_drawing)
            write(path, fresh);
        HPDF_Page_GRestore(m_page);
        m_drawings.remember(m_drawing, shared);
    }
    m_drawing.clear();
    return HaruSharedDrawings::putBeneath(m_page, shared, m_ownStream);
}
