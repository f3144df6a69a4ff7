/*
 * A space is a composite block with a height but no children, so it paints nothing.
 */
#include "pdf/pdf_space.h"

#include "pdf/pdf_composite_block.h"

PdfElementPtr PdfSpace::make(double height)
{
    return std::make_shared<PdfSpace>(height);
}

PdfBlockPtr PdfSpace::layout(const PdfMetrics&, double) const
{
    return std::make_unique<PdfCompositeBlock>(0.0, m_height, std::vector<PdfCompositeBlock::Placed>{});
}
