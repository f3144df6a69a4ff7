#pragma once

#include "pdf/pdf_block.h"

#include <vector>

// A block made of placed child blocks: what columns, rows, tables and boxes
// lay out into. A slice paints every child it touches, each with its own part.
class PdfCompositeBlock : public PdfBlock {
public:
    struct Placed {
        PdfBlockPtr block;
        double x = 0.0;
        double y = 0.0;
    };

    PdfCompositeBlock(double width, double height, std::vector<Placed> children, QList<double> breaks = {});

    QList<double> breaks() const override { return m_breaks; }
    void paint(PdfCanvas& canvas, double x, double y, double from, double to) const override;

    // The breaks of a child placed at offset y, as offsets of its parent.
    static void addChildBreaks(QList<double>& breaks, const PdfBlock& child, double y);

private:
    std::vector<Placed> m_children;
    QList<double> m_breaks;
    // For children placed top to bottom (a column, a table's rows): the
    // lowest bottom edge of each child and all before it, so a slice finds
    // its first child by binary search instead of passing all of them; a
    // long table is painted page by page. Empty when the children are not
    // in that order.
    std::vector<double> m_bottomSoFar;
};
