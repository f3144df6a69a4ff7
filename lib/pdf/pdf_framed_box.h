#pragma once

#include "app_global.h"
#include "pdf/pdf_alignment.h"
#include "pdf/pdf_edge_insets.h"
#include "pdf/pdf_element.h"

// A box over the whole width with a black border, an inner margin and its
// content at the left or centred. Never split over pages.
class APP_EXPORT PdfFramedBox : public PdfElement {
public:
    PdfFramedBox(PdfElementPtr child, PdfEdgeInsets padding, PdfAlignment alignment, double borderWidth = 1.0)
        : m_child(std::move(child))
        , m_padding(padding)
        , m_alignment(alignment)
        , m_borderWidth(borderWidth)
    {
    }
    static PdfElementPtr make(PdfElementPtr child, PdfEdgeInsets padding = {},
                              PdfAlignment alignment = PdfAlignment::Left);

    double naturalWidth(const PdfMetrics& metrics) const override;
    PdfBlockPtr layout(const PdfMetrics& metrics, double maxWidth) const override;

private:
    PdfElementPtr m_child;
    PdfEdgeInsets m_padding;
    PdfAlignment m_alignment;
    double m_borderWidth;
};
