/*
 * Places its children left to right, giving each its natural width or what is left of maxWidth,
 * and takes the height of the tallest. Breaks inside the children are not passed on, so the line
 * offers no place to cut.
 */
#include "pdf/pdf_row.h"

#include "pdf/pdf_composite_block.h"

#include <algorithm>

PdfElementPtr PdfRow::make(PdfElements children, Alignment alignment)
{
    return std::make_shared<PdfRow>(std::move(children), alignment);
}

double PdfRow::naturalWidth(const PdfMetrics& metrics) const
{
    double width = 0.0;
    for (const auto& child : m_children)
        width += child->naturalWidth(metrics);
    return width;
}

PdfBlockPtr PdfRow::layout(const PdfMetrics& metrics, double maxWidth) const
{
    std::vector<PdfCompositeBlock::Placed> placed;
    double x = 0.0;
    double height = 0.0;
    for (const auto& child : m_children) {
        // Each part gets what is left of the line; one that does not fit wraps.
        const double available = std::max(0.0, maxWidth - x);
        // With maxWidth 100 and natural widths 70 and 50, the second part gets 30.
        PdfBlockPtr block = child->layout(metrics, std::min(child->naturalWidth(metrics), available));
        height = std::max(height, block->height());
        const double width = block->width();
        placed.push_back({std::move(block), x, 0.0});
        x += width;
    }
    // Needs the final height, so it runs after the loop: beside a part 30 high, one 10 high moves
    // down by 10.
    if (m_alignment == Alignment::Center) {
        for (auto& part : placed)
            part.y = (height - part.block->height()) / 2;
    }
    return std::make_unique<PdfCompositeBlock>(x, height, std::move(placed));
}
