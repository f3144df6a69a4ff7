#pragma once

#include "app_global.h"
#include "pdf/pdf_block.h"

#include <QList>
#include <memory>

class PdfMetrics;

// A piece of a document: text, row, column, table, box, painting or space.
// Elements are immutable descriptions; layout turns them into blocks.
class APP_EXPORT PdfElement {
public:
    virtual ~PdfElement() = default;

    // The width the element takes when nothing limits it.
    virtual double naturalWidth(const PdfMetrics& metrics) const = 0;
    // Lays the element out in at most maxWidth points.
    virtual PdfBlockPtr layout(const PdfMetrics& metrics, double maxWidth) const = 0;

    // A heading keeps with what follows: no page ends right after it, nor
    // after the spaces between it and the next content.
    virtual bool keepsWithNext() const { return false; }
    virtual bool isSpace() const { return false; }
};

using PdfElementPtr = std::shared_ptr<const PdfElement>;
using PdfElements = QList<PdfElementPtr>;
