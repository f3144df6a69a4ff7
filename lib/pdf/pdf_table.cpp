/*
 * Lays out a grid in two steps: columnWidths settles the widths from the cells' natural widths and
 * maxWidth, then layout goes row by row, fits each cell into its column and stacks the rows. Only
 * the offsets between rows become breaks; those inside a cell are dropped, so a row stays whole.
 * Cells are placed in order of y, which lets PdfCompositeBlock find those of a slice by binary
 * search.
 */
#include "pdf/pdf_table.h"

#include "pdf/pdf_composite_block.h"

#include <algorithm>

PdfElementPtr PdfTable::make(QList<ColumnWidth> columns, QList<Row> rows, PdfEdgeInsets cellPadding)
{
    return std::make_shared<PdfTable>(std::move(columns), std::move(rows), cellPadding);
}

double PdfTable::widestCell(const PdfMetrics& metrics, int column) const
{
    double widest = 0.0;
    for (const Row& row : m_rows) {
        // A row may be shorter than the column list and a cell may have no element; such places
        // add nothing, and a column without content is as wide as its padding.
        if (column < row.size() && row[column].element)
            widest = std::max(widest, row[column].element->naturalWidth(metrics));
    }
    return widest + m_padding.horizontal();
}

double PdfTable::naturalWidth(const PdfMetrics& metrics) const
{
    double width = 0.0;
    // Flexible columns count with their widest cell here, as there is no given width to share out.
    for (int c = 0; c < m_columns.size(); ++c)
        width += m_columns[c].kind == ColumnWidth::Kind::Fixed ? m_columns[c].value : widestCell(metrics, c);
    return width;
}

QList<double> PdfTable::columnWidths(const PdfMetrics& metrics, double maxWidth) const
{
    QList<double> widths(m_columns.size(), 0.0);
    double fixed = 0.0;
    double intrinsic = 0.0;
    double fitted = 0.0;
    double flexFactors = 0.0;
    for (int c = 0; c < m_columns.size(); ++c) {
        switch (m_columns[c].kind) {
        case ColumnWidth::Kind::Fixed:
            widths[c] = m_columns[c].value;
            fixed += widths[c];
            break;
        case ColumnWidth::Kind::Intrinsic:
            widths[c] = widestCell(metrics, c);
            intrinsic += widths[c];
            break;
        case ColumnWidth::Kind::Fitted:
            widths[c] = widestCell(metrics, c);
            fitted += widths[c];
            break;
        case ColumnWidth::Kind::Flex:
            flexFactors += m_columns[c].value;
            break;
        }
    }
    // Negative when fixed and content-sized columns alone exceed maxWidth. Fixed widths are kept
    // even then, so the table may come out wider than maxWidth.
    double rest = maxWidth - fixed - intrinsic;
    // Fitted columns give way first, in proportion, so the content-sized
    // columns beside them keep their content whole.
    if (fitted > 0.0 && fitted > rest) {
        // maxWidth 500, fixed 100, intrinsic 80: rest is 320, so fitted columns of 300 and 100 are
        // scaled by 0.8 to 240 and 80.
        const double scale = std::max(0.0, rest) / fitted;
        for (int c = 0; c < m_columns.size(); ++c) {
            if (m_columns[c].kind == ColumnWidth::Kind::Fitted)
                widths[c] *= scale;
        }
        fitted = std::max(0.0, rest);
    }
    rest -= fitted;
    // maxWidth 300, fixed 100: intrinsic columns of 150 and 250 are halved to 75 and 125.
    if (rest < 0.0 && intrinsic > 0.0) {
        // Then content-sized columns, in proportion, so the table keeps to the page.
        const double scale = std::max(0.0, maxWidth - fixed) / intrinsic;
        for (int c = 0; c < m_columns.size(); ++c) {
            if (m_columns[c].kind == ColumnWidth::Kind::Intrinsic)
                widths[c] *= scale;
        }
        rest = 0.0;
    }
    // Keeps the division below from a zero divisor. A rest of 300 with factors 1 and 2 gives
    // widths of 100 and 200.
    if (flexFactors > 0.0) {
        for (int c = 0; c < m_columns.size(); ++c) {
            if (m_columns[c].kind == ColumnWidth::Kind::Flex)
                widths[c] = std::max(0.0, rest) * m_columns[c].value / flexFactors;
        }
    }
    return widths;
}

PdfBlockPtr PdfTable::layout(const PdfMetrics& metrics, double maxWidth) const
{
    const QList<double> widths = columnWidths(metrics, maxWidth);
    double tableWidth = 0.0;
    for (double w : widths)
        tableWidth += w;

    std::vector<PdfCompositeBlock::Placed> placed;
    QList<double> breaks;
    double y = 0.0;
    for (const Row& row : m_rows) {
        if (y > 0.0)
            breaks.append(y);
        double rowHeight = 0.0;
        double x = 0.0;
        for (int c = 0; c < m_columns.size(); ++c) {
            // widestCell added the padding to the width, so an unshrunk column gives its widest
            // cell exactly its natural width.
            const double inner = std::max(0.0, widths[c] - m_padding.horizontal());
            if (c < row.size() && row[c].element) {
                PdfBlockPtr block = row[c].element->layout(metrics, inner);
                const double frei = std::max(0.0, inner - block->width());
                const double shift = row[c].alignment == PdfAlignment::Center  ? frei / 2
                                     : row[c].alignment == PdfAlignment::Right ? frei
                                                                               : 0.0;
                // Taken before the block is moved into placed.
                rowHeight = std::max(rowHeight, block->height());
                placed.push_back({std::move(block), x + m_padding.left + shift, y + m_padding.top});
            }
            x += widths[c];
        }
        y += rowHeight + m_padding.vertical();
    }
    return std::make_unique<PdfCompositeBlock>(tableWidth, y, std::move(placed), std::move(breaks));
}
