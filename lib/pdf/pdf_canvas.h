#pragma once

#include "app_global.h"
#include "pdf/pdf_text_style.h"

#include <QList>
#include <QPointF>
#include <QString>

struct APP_EXPORT PdfPaintStyle {
    enum class Mode { Stroke, Fill };
    Mode mode = Mode::Stroke;
    PdfColor color;
    double lineWidth = 1.0;
};

// One page to draw on. Coordinates in points from the page's top-left corner,
// y pointing down.
class APP_EXPORT PdfCanvas {
public:
    virtual ~PdfCanvas() = default;
    virtual void drawText(const PdfTextStyle& style, double x, double baseline, const QString& text) = 0;
    // The page's drawing (frames, boxes, rules, check boxes): painted in the
    // order drawn, beneath all text of the page. Pages whose drawings are
    // alike may share it.
    virtual void drawPath(const QList<QPointF>& points, bool closed, const PdfPaintStyle& paint) = 0;
    // A path that belongs to a text, such as its underline: painted with the
    // text, in its order.
    virtual void drawTextPath(const QList<QPointF>& points, bool closed, const PdfPaintStyle& paint) = 0;
};
