#pragma once

#include "app_global.h"
#include "pdf/pdf_text_span.h"

class PdfMetrics;

// Breaks styled text into lines no wider than a given width: at "\n", then
// greedily between words, and inside a word only when the word alone is too
// wide. Spaces are kept as typed (the form lines up texts with them), except
// at the place where a line was wrapped.
class APP_EXPORT PdfTextLayout {
public:
    struct Run {
        QString text;
        PdfTextStyle style;
        double x = 0.0;
        double width = 0.0;
    };
    struct Line {
        QList<Run> runs;
        double width = 0.0;
        double height = 0.0;
        double ascent = 0.0;
    };

    static QList<Line> lines(const PdfTextSpans& spans, const PdfMetrics& metrics, double maxWidth);
    // The width of the widest line when nothing has to wrap.
    static double naturalWidth(const PdfTextSpans& spans, const PdfMetrics& metrics);
};
