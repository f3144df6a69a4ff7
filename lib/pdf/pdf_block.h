#pragma once

#include "app_global.h"

#include <QList>
#include <memory>

class PdfCanvas;

// An element laid out at a fixed width: its size, the places where a page may
// end inside it, and how to paint any slice between two such places.
class APP_EXPORT PdfBlock {
public:
    PdfBlock(double width, double height)
        : m_width(width)
        , m_height(height)
    {
    }
    virtual ~PdfBlock() = default;

    double width() const { return m_width; }
    double height() const { return m_height; }

    // Offsets from the block's top, strictly inside it, where a page may end.
    virtual QList<double> breaks() const { return {}; }

    // Paints the part of the block between its offsets from and to; offset
    // `from` lands at canvas position (x, y). A block without breaks is only
    // ever painted whole.
    virtual void paint(PdfCanvas& canvas, double x, double y, double from, double to) const = 0;

    // Whether a part at offset top with this height belongs to the slice
    // [from, to): parts without height belong to the slice where they start.
    static bool inSlice(double top, double height, double from, double to);

private:
    double m_width;
    double m_height;
};

using PdfBlockPtr = std::unique_ptr<PdfBlock>;
