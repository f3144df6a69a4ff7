#pragma once

#include "app_global.h"
#include "pdf/pdf_element.h"

// Elements side by side, each as wide as its content, on one line that is
// never split over pages. Parts are centred on the line or aligned at their tops.
class APP_EXPORT PdfRow : public PdfElement {
public:
    enum class Alignment { Center, Top };

    explicit PdfRow(PdfElements children, Alignment alignment = Alignment::Center)
        : m_children(std::move(children))
        , m_alignment(alignment)
    {
    }
    static PdfElementPtr make(PdfElements children, Alignment alignment = Alignment::Center);

    double naturalWidth(const PdfMetrics& metrics) const override;
    PdfBlockPtr layout(const PdfMetrics& metrics, double maxWidth) const override;

private:
    PdfElements m_children;
    Alignment m_alignment;
};
