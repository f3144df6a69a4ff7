/*
 * Takes up height in a column without adding width, and does not end a heading's hold on the
 * content that follows.
 */
#pragma once

#include "app_global.h"
#include "pdf/pdf_element.h"

// Empty vertical space.
class APP_EXPORT PdfSpace : public PdfElement {
public:
    explicit PdfSpace(double height)
        : m_height(height)
    {
    }
    static PdfElementPtr make(double height);

    double naturalWidth(const PdfMetrics&) const override { return 0.0; }
    PdfBlockPtr layout(const PdfMetrics& metrics, double maxWidth) const override;
    bool isSpace() const override { return true; }

private:
    double m_height;
};
