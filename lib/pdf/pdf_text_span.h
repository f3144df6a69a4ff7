#pragma once

#include "app_global.h"
#include "pdf/pdf_text_style.h"

#include <QList>
#include <QString>

// A stretch of text in one style; "\n" starts a new line.
struct APP_EXPORT PdfTextSpan {
    QString text;
    PdfTextStyle style;
};

using PdfTextSpans = QList<PdfTextSpan>;
