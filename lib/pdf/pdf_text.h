#pragma once

#include "app_global.h"
#include "pdf/pdf_alignment.h"
#include "pdf/pdf_element.h"
#include "pdf/pdf_text_span.h"

// Text of one or more styled spans, wrapped to the width it is given. A page
// may end between its lines.
class APP_EXPORT PdfText : public PdfElement {
public:
    explicit PdfText(PdfTextSpans spans, PdfAlignment alignment = PdfAlignment::Left);
    static PdfElementPtr make(const QString& text, const PdfTextStyle& style = {},
                              PdfAlignment alignment = PdfAlignment::Left);
    static PdfElementPtr make(PdfTextSpans spans, PdfAlignment alignment = PdfAlignment::Left);

    double naturalWidth(const PdfMetrics& metrics) const override;
    PdfBlockPtr layout(const PdfMetrics& metrics, double maxWidth) const override;

private:
    PdfTextSpans m_spans;
    PdfAlignment m_alignment;
};
