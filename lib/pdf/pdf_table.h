#pragma once

#include "app_global.h"
#include "pdf/pdf_alignment.h"
#include "pdf/pdf_edge_insets.h"
#include "pdf/pdf_element.h"

#include <QList>

// A table without lines. Columns are fixed, flexible (sharing what the fixed
// and content-sized columns leave), as wide as their widest cell, or fitted:
// as wide as their widest cell while there is room, else what the other
// columns leave, their texts wrapping between words. Cells sit at the top of
// their row; a page may end between rows.
class APP_EXPORT PdfTable : public PdfElement {
public:
    struct ColumnWidth {
        enum class Kind { Fixed, Flex, Intrinsic, Fitted };
        Kind kind = Kind::Flex;
        double value = 1.0;

        static ColumnWidth fixed(double points) { return {Kind::Fixed, points}; }
        static ColumnWidth flex(double factor = 1.0) { return {Kind::Flex, factor}; }
        static ColumnWidth intrinsic() { return {Kind::Intrinsic, 0.0}; }
        static ColumnWidth fitted() { return {Kind::Fitted, 0.0}; }
    };
    struct Cell {
        PdfElementPtr element;
        PdfAlignment alignment = PdfAlignment::Left;
    };
    using Row = QList<Cell>;

    PdfTable(QList<ColumnWidth> columns, QList<Row> rows, PdfEdgeInsets cellPadding = {})
        : m_columns(std::move(columns))
        , m_rows(std::move(rows))
        , m_padding(cellPadding)
    {
    }
    static PdfElementPtr make(QList<ColumnWidth> columns, QList<Row> rows, PdfEdgeInsets cellPadding = {});

    double naturalWidth(const PdfMetrics& metrics) const override;
    PdfBlockPtr layout(const PdfMetrics& metrics, double maxWidth) const override;

    // The width of every column when the table is laid out in maxWidth.
    QList<double> columnWidths(const PdfMetrics& metrics, double maxWidth) const;

private:
    double widestCell(const PdfMetrics& metrics, int column) const;

    QList<ColumnWidth> m_columns;
    QList<Row> m_rows;
    PdfEdgeInsets m_padding;
};
