#pragma once

#include "app_global.h"
#include "pdf/pdf_alignment.h"
#include "pdf/pdf_element.h"
#include "pdf/pdf_text_layout.h"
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
    // The last layout, kept: a table that shows one text in many rows shares
    // one element between them, and the text is measured and broken once.
    struct Gelegt {
        quint64 metrics = 0;
        double breite = 0.0;
        QList<PdfTextLayout::Line> zeilen;
    };
    mutable Gelegt m_gelegt;
    mutable quint64 m_natuerlichFuer = 0;
    mutable double m_natuerlich = 0.0;
};
