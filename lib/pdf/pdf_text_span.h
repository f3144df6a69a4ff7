#pragma once

#include "app_global.h"
#include "pdf/pdf_text_style.h"

#include <QList>
#include <QString>

// A stretch of text in one style; "\n" starts a new line. A span that is
// kept whole ends no line at its spaces; together with the words it touches
// it moves to the next line as one piece, as "seit" does with its date.
struct APP_EXPORT PdfTextSpan {
    QString text;
    PdfTextStyle style;
    bool keepWhole = false;
};

using PdfTextSpans = QList<PdfTextSpan>;
