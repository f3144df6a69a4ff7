/*
 * Sets styled spans as wrapped, aligned lines. The spans are shortened once, on construction;
 * layout then breaks them into lines and hands these to a block that can be painted slice by
 * slice, with a page end possible between two lines. The natural width and the last line breaking
 * are kept with the kennung() of the metrics they came from, so asking again with the same metrics
 * measures nothing anew.
 */
#include "pdf/pdf_text.h"

#include "pdf/pdf_canvas.h"
#include "pdf/pdf_metrics.h"
#include "pdf/pdf_text_layout.h"

#include <algorithm>

namespace {

// Underline a little below the baseline, as thick as the face's own rule.
constexpr double kUnderlineOffset = 0.1;
constexpr double kUnderlineThickness = 0.05;

class TextBlock : public PdfBlock {
public:
    // The base class is initialised first, so the height is summed before the lines are moved
    // away.
    TextBlock(QList<PdfTextLayout::Line> lines, double width, PdfAlignment alignment)
        : PdfBlock(width, totalHeight(lines))
        , m_lines(std::move(lines))
        , m_alignment(alignment)
    {
    }

    // The last line's lower edge is left out because a break must lie strictly inside the block:
    // three lines of 12 points give 12 and 24, not 36.
    QList<double> breaks() const override
    {
        QList<double> result;
        double y = 0.0;
        for (int i = 0; i + 1 < m_lines.size(); ++i) {
            y += m_lines[i].height;
            result.append(y);
        }
        return result;
    }

    void paint(PdfCanvas& canvas, double x, double y, double from, double to) const override
    {
        double top = 0.0;
        for (const PdfTextLayout::Line& line : m_lines) {
            if (inSlice(top, line.height, from, to)) {
                const double frei = width() - line.width;
                const double indent = m_alignment == PdfAlignment::Center  ? frei / 2
                                      : m_alignment == PdfAlignment::Right ? frei
                                                                           : 0.0;
                // A line's place counts from the slice's start: with y 50, a line at 36 in a slice
                // from 24 has its top at 62, and its baseline one ascent lower.
                const double baseline = y + (top - from) + line.ascent;
                for (const PdfTextLayout::Run& run : line.runs)
                    paintRun(canvas, x + indent + run.x, baseline, run);
            }
            top += line.height;
        }
    }

private:
    static double totalHeight(const QList<PdfTextLayout::Line>& lines)
    {
        double height = 0.0;
        for (const auto& line : lines)
            height += line.height;
        return height;
    }

    static void paintRun(PdfCanvas& canvas, double x, double baseline, const PdfTextLayout::Run& run)
    {
        canvas.drawText(run.style, x, baseline, run.text);
        if (!run.style.underline || run.width <= 0.0)
            return;
        // y points down, so adding goes below the baseline: at size 10 the rule runs from 1 to 1.5
        // points beneath it.
        const double top = baseline + run.style.size * kUnderlineOffset;
        const double bottom = top + run.style.size * kUnderlineThickness;
        PdfPaintStyle fill;
        fill.mode = PdfPaintStyle::Mode::Fill;
        fill.color = run.style.color;
        // Drawn as a text path because drawPath() belongs to the page's drawing, which lies
        // beneath all text and may be shared between pages.
        canvas.drawTextPath({{x, top}, {x + run.width, top}, {x + run.width, bottom}, {x, bottom}}, true,
                            fill);
    }

    QList<PdfTextLayout::Line> m_lines;
    PdfAlignment m_alignment;
};

// No box of a report holds more than a few thousand characters, and libharu
// looks up every drawn character's glyph anew: a stored text of a megabyte
// would take minutes. Longer texts end in "…" (never inside a surrogate pair).
constexpr qsizetype kHoechstensZeichen = 4000;

// The limit holds for all spans together. Of two spans with 3000 and 2000 characters, the second
// keeps 1000 and gets the ellipsis, and whatever spans follow are dropped.
PdfTextSpans gekuerzt(PdfTextSpans spans)
{
    qsizetype rest = kHoechstensZeichen;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        QString& text = spans[i].text;
        if (text.size() <= rest) {
            rest -= text.size();
            continue;
        }
        qsizetype ende = rest;
        // Cutting after a high surrogate would leave half a character, so the cut moves one unit
        // forward.
        if (ende > 0 && text.at(ende - 1).isHighSurrogate())
            --ende;
        text.truncate(ende);
        text.append(QChar(0x2026));
        spans.resize(i + 1);
        break;
    }
    return spans;
}

} // namespace

PdfText::PdfText(PdfTextSpans spans, PdfAlignment alignment)
    : m_spans(gekuerzt(std::move(spans)))
    , m_alignment(alignment)
{
}

PdfElementPtr PdfText::make(const QString& text, const PdfTextStyle& style, PdfAlignment alignment)
{
    return std::make_shared<PdfText>(PdfTextSpans{{text, style}}, alignment);
}

PdfElementPtr PdfText::make(PdfTextSpans spans, PdfAlignment alignment)
{
    return std::make_shared<PdfText>(std::move(spans), alignment);
}

double PdfText::naturalWidth(const PdfMetrics& metrics) const
{
    if (m_natuerlichFuer != metrics.kennung()) {
        m_natuerlich = PdfTextLayout::naturalWidth(m_spans, metrics);
        m_natuerlichFuer = metrics.kennung();
    }
    return m_natuerlich;
}

PdfBlockPtr PdfText::layout(const PdfMetrics& metrics, double maxWidth) const
{
    // Only the latest width is kept, and it must match exactly; another width breaks the lines
    // again and replaces them.
    if (m_gelegt.metrics != metrics.kennung() || m_gelegt.breite != maxWidth)
        m_gelegt = {metrics.kennung(), maxWidth, PdfTextLayout::lines(m_spans, metrics, maxWidth)};
    double width = 0.0;
    for (const auto& line : m_gelegt.zeilen)
        width = std::max(width, line.width);
    // The block is as wide as its widest line, not as maxWidth, so the alignment here only shifts
    // shorter lines against the widest; a single line that fits gets no indent.
    return std::make_unique<TextBlock>(m_gelegt.zeilen, std::min(width, maxWidth), m_alignment);
}
