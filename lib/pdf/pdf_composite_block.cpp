/*
 * Holds blocks at fixed offsets and paints the part of them that a page slice shows. Columns and
 * tables pass in the offsets where they may be cut; paint then runs once per slice, with from and
 * to measured from this block's top and y the page position of the slice's top edge. Each child is
 * handed the slice in its own coordinates, so composites can nest.
 */
#include "pdf/pdf_composite_block.h"

#include <algorithm>
#include <limits>

PdfCompositeBlock::PdfCompositeBlock(double width, double height, std::vector<Placed> children,
                                     QList<double> breaks)
    : PdfBlock(width, height)
    , m_children(std::move(children))
    , m_breaks(std::move(breaks))
{
    std::sort(m_breaks.begin(), m_breaks.end());
    const bool topDown = std::is_sorted(m_children.begin(), m_children.end(),
                                        [](const Placed& a, const Placed& b) { return a.y < b.y; });
    if (topDown && m_children.size() > 8) {
        m_bottomSoFar.reserve(m_children.size());
        double bottom = -std::numeric_limits<double>::infinity();
        // A running maximum keeps the list ascending, as lower_bound needs, even when a tall child
        // reaches below later ones: bottoms 100, 60, 120 are stored as 100, 100, 120.
        for (const Placed& child : m_children) {
            bottom = std::max(bottom, child.y + child.block->height());
            m_bottomSoFar.push_back(bottom);
        }
    }
}

void PdfCompositeBlock::paint(PdfCanvas& canvas, double x, double y, double from, double to) const
{
    auto first = m_children.begin();
    auto last = m_children.end();
    if (!m_bottomSoFar.empty()) {
        // Children ending well above the slice, and those starting at or
        // below its end, cannot touch it (see inSlice); the order in which
        // the rest is painted stays as it was.
        const double margin = 1e-6;
        first += std::lower_bound(m_bottomSoFar.begin(), m_bottomSoFar.end(), from - margin) -
                 m_bottomSoFar.begin();
        last = std::lower_bound(first, m_children.end(), to - margin,
                                [](const Placed& child, double edge) { return child.y < edge; });
    }
    for (auto it = first; it < last; ++it) {
        const Placed& child = *it;
        const double height = child.block->height();
        if (!inSlice(child.y, height, from, to))
            continue;
        // Child at 80, slice 100 to 200: it paints its part from 20 to 120 at y. A child at 130
        // paints its part from 0 to 70 at y + 30.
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
