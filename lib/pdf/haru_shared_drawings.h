#pragma once

#include "pdf/pdf_canvas.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointF>
#include <hpdf.h>

// The drawings of a document's pages, each distinct one written once. A
// drawing (frames, boxes, rules, check boxes) gets a content stream of its
// own, and every page with the same drawing lists that stream first among
// its contents: a form repeats the same frames on each copy, and writing
// them again for each copy was file size for nothing.
class HaruSharedDrawings {
public:
    // In PDF coordinates, y pointing up, as written into the stream.
    struct Path {
        QList<QPointF> points;
        bool closed = false;
        PdfPaintStyle paint;
    };
    using Drawing = QList<Path>;

    // The stream written for an equal drawing, or null.
    HPDF_Dict find(const Drawing& drawing) const;
    void remember(const Drawing& drawing, HPDF_Dict stream);

    // Makes the page's contents the shared stream followed by the page's own
    // stream, so the drawing lies beneath whatever the page's stream paints.
    static HPDF_STATUS putBeneath(HPDF_Page page, HPDF_Dict shared, HPDF_Dict own);

private:
    static QByteArray key(const Drawing& drawing);

    QHash<QByteArray, HPDF_Dict> m_streams;
};
