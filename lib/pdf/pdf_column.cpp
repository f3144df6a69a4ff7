/*
 * Stacks the child blocks by a running offset y and collects on the way the offsets at which
 * PdfPaginator may later cut: the seams between children and, shifted by y, the breaks inside
 * them.
 */
#include "pdf/pdf_column.h"

#include "pdf/pdf_composite_block.h"

#include <algorithm>

PdfElementPtr PdfColumn::make(PdfElements children)
{
    return std::make_shared<PdfColumn>(std::move(children));
}

double PdfColumn::naturalWidth(const PdfMetrics& metrics) const
{
    double width = 0.0;
    for (const auto& child : m_children)
        width = std::max(width, child->naturalWidth(metrics));
    return width;
}

PdfBlockPtr PdfColumn::layout(const PdfMetrics& metrics, double maxWidth) const
{
    std::vector<PdfCompositeBlock::Placed> placed;
    QList<double> breaks;
    double y = 0.0;
    double width = 0.0;
    bool keep = false; // the last content before here keeps with what follows
    for (const auto& child : m_children) {
        PdfBlockPtr block = child->layout(metrics, maxWidth);
        // keep still speaks for the content above this seam, so it is read before the child
        // updates it. Heading 20 high, space 10, text 40: no break at 20 or 30, as the space
        // leaves keep alone; the next child gets one at 70.
        if (y > 0.0 && !keep)
            breaks.append(y);
        if (!child->isSpace())
            keep = child->keepsWithNext();
        PdfCompositeBlock::addChildBreaks(breaks, *block, y);
        width = std::max(width, block->width());
        // Read before the block is moved away.
        const double height = block->height();
        placed.push_back({std::move(block), 0.0, y});
        y += height;
    }
    return std::make_unique<PdfCompositeBlock>(width, y, std::move(placed), std::move(breaks));
}
