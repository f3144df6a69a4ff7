/*
 * Frames one child: padding and border are taken off the width, the child is laid out in the rest,
 * and frame and content become two children of one composite block. The box takes all of maxWidth,
 * even if the child is narrower. It passes no breaks up, so the paginator finds no place to cut
 * inside it.
 */
#include "pdf/pdf_framed_box.h"

#include "pdf/pdf_composite_block.h"
#include "pdf/pdf_paint_area.h"

#include <algorithm>

PdfElementPtr PdfFramedBox::make(PdfElementPtr child, PdfEdgeInsets padding, PdfAlignment alignment)
{
    return std::make_shared<PdfFramedBox>(std::move(child), padding, alignment);
}

double PdfFramedBox::naturalWidth(const PdfMetrics& metrics) const
{
    return m_child->naturalWidth(metrics) + m_padding.horizontal() + 2 * m_borderWidth;
}

PdfBlockPtr PdfFramedBox::layout(const PdfMetrics& metrics, double maxWidth) const
{
    const double border = m_borderWidth;
    const double inner = std::max(0.0, maxWidth - m_padding.horizontal() - 2 * border);
    PdfBlockPtr content = m_child->layout(metrics, inner);
    const double height = content->height() + m_padding.vertical() + 2 * border;
    const double frei = inner - content->width();
    const double shift = m_alignment == PdfAlignment::Center  ? frei / 2
                         : m_alignment == PdfAlignment::Right ? frei
                                                              : 0.0;
    // Width 200, padding 10, border 1: inner is 178, and content 100 wide is centred by 39, so it
    // starts at 50. Content wider than inner starts right after the left padding.
    const double contentX = border + m_padding.left + std::max(0.0, shift);

    // The stroke runs along the middle of the border, so its outer edge is the box's edge.
    const double half = border / 2;
    PdfPaintArea::Path frame;
    frame.points = {
        {half, half}, {maxWidth - half, half}, {maxWidth - half, height - half}, {half, height - half}};
    frame.closed = true;
    frame.paint.lineWidth = border;
    PdfPaintArea frameArea(maxWidth, height, {frame});

    std::vector<PdfCompositeBlock::Placed> placed;
    // The frame goes first, so the content is painted after it.
    placed.push_back({frameArea.layout(metrics, maxWidth), 0.0, 0.0});
    placed.push_back({std::move(content), contentX, border + m_padding.top});
    return std::make_unique<PdfCompositeBlock>(maxWidth, height, std::move(placed));
}
