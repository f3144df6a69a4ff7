#pragma once

#include "app_global.h"
#include "pdf/pdf_element.h"

// An element that stays on the page of what follows it (a heading, the line
// above a signature): in a column no page ends after it, nor after the spaces
// between it and the next content.
class APP_EXPORT PdfKeepWithNext : public PdfElement {
public:
    explicit PdfKeepWithNext(PdfElementPtr child)
        : m_child(std::move(child))
    {
    }
    static PdfElementPtr make(PdfElementPtr child)
    {
        return std::make_shared<PdfKeepWithNext>(std::move(child));
    }

    double naturalWidth(const PdfMetrics& metrics) const override { return m_child->naturalWidth(metrics); }
    PdfBlockPtr layout(const PdfMetrics& metrics, double maxWidth) const override
    {
        return m_child->layout(metrics, maxWidth);
    }
    bool keepsWithNext() const override { return true; }

private:
    PdfElementPtr m_child;
};
