#include "pdf/pdf_composite_block.h"

#include <algorithm>

PdfCompositeBlock::PdfCompositeBlock(double width, double height, std::vector<Placed> children,
                                     QList<double> breaks)
    : PdfBlock(width, height)
    , m_children(std::move(children))
    , m_breaks(std::move(breaks))
{
    std::sort(m_breaks.begin(), m_breaks.end());
}

void PdfCompositeBlock::paint(PdfCanvas& canvas, double x, double y, double from, double to) const
{
    for (const Placed& child : m_children) {
        const double height = child.block->height();
        if (!inSlice(child.y, height, from, to))
            continue;
        const double childFrom = std::max(0.0, from - child.y);
        const double childTo = to - child.y;
        child.block->paint(canvas, x + child.x, y + (child.y + childFrom - from), childFrom, childTo);
    }
}

void PdfCompositeBlock::addChildBreaks(QList<double>& breaks, const PdfBlock& child, double y)
{
    for (double inner : child.breaks())
        breaks.append(y + inner);
}
