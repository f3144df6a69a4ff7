/*
 * Turns a list of paths into a block that draws them on the canvas, flipping them from y up to y
 * down. The block holds its own copy of the paths, so it does not depend on the element after
 * layout.
 */
#include "pdf/pdf_paint_area.h"

#include <algorithm>

namespace {

class PaintBlock : public PdfBlock {
public:
    PaintBlock(double width, double height, QList<PdfPaintArea::Path> paths)
        : PdfBlock(width, height)
        , m_paths(std::move(paths))
    {
    }

    void paint(PdfCanvas& canvas, double x, double y, double, double) const override
    {
        for (const auto& path : m_paths) {
            QList<QPointF> onPage;
            onPage.reserve(path.points.size());
            // In an area 50 high placed at y 100, a point at height 10 lands at 140.
            for (const QPointF& point : path.points)
                onPage.append({x + point.x(), y + height() - point.y()});
            canvas.drawPath(onPage, path.closed, path.paint);
        }
    }

private:
    QList<PdfPaintArea::Path> m_paths;
};

} // namespace

PdfElementPtr PdfPaintArea::make(double width, double height, QList<Path> paths)
{
    return std::make_shared<PdfPaintArea>(width, height, std::move(paths));
}

PdfBlockPtr PdfPaintArea::layout(const PdfMetrics&, double maxWidth) const
{
    return std::make_unique<PaintBlock>(std::min(m_width, std::max(0.0, maxWidth)), m_height, m_paths);
}
