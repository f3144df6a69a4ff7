#pragma once

#include "app_global.h"
#include "pdf/pdf_element.h"

// Elements stacked from the top, each at the left. A page may end between
// them and inside any of them that allows it.
class APP_EXPORT PdfColumn : public PdfElement {
public:
    explicit PdfColumn(PdfElements children)
        : m_children(std::move(children))
    {
    }
    static PdfElementPtr make(PdfElements children);

    double naturalWidth(const PdfMetrics& metrics) const override;
    PdfBlockPtr layout(const PdfMetrics& metrics, double maxWidth) const override;

private:
    PdfElements m_children;
};
