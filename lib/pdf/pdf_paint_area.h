#pragma once

#include "app_global.h"
#include "pdf/pdf_canvas.h"
#include "pdf/pdf_element.h"

#include <QList>
#include <QPointF>

// A fixed-size area painted with paths. Path coordinates are points from the
// area's bottom-left corner, y pointing up.
class APP_EXPORT PdfPaintArea : public PdfElement {
public:
    struct Path {
        QList<QPointF> points;
        bool closed = false;
        PdfPaintStyle paint;
    };

    PdfPaintArea(double width, double height, QList<Path> paths)
        : m_width(width)
        , m_height(height)
        , m_paths(std::move(paths))
    {
    }
    static PdfElementPtr make(double width, double height, QList<Path> paths);

    double naturalWidth(const PdfMetrics&) const override { return m_width; }
    // Takes its width, or all there is when that is less.
    PdfBlockPtr layout(const PdfMetrics& metrics, double maxWidth) const override;

private:
    double m_width;
    double m_height;
    QList<Path> m_paths;
};
