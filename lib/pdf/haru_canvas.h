#pragma once

#include "pdf/haru_shared_drawings.h"
#include "pdf/pdf_canvas.h"

#include <hpdf.h>
#include <optional>

class HaruFonts;

// Draws on one libharu page; turns the layout's top-down coordinates into
// PDF's bottom-up ones. Colour, line width and font are written only when
// they change, and texts that follow one another share one text object: a
// form repeats the same black 12 pt text hundreds of times a page, and each
// repetition was file size for nothing. For the same reason the page's
// drawing is collected and, at finish(), put beneath the text from a stream
// that pages with an equal drawing share.
class HaruCanvas : public PdfCanvas {
public:
    HaruCanvas(HPDF_Page page, const HaruFonts& fonts, HaruSharedDrawings& drawings, double pageHeight);
    // Closes the text object of a page a failure left unfinished.
    ~HaruCanvas() override;
    HaruCanvas(const HaruCanvas&) = delete;
    HaruCanvas& operator=(const HaruCanvas&) = delete;

    void drawText(const PdfTextStyle& style, double x, double baseline, const QString& text) override;
    void drawPath(const QList<QPointF>& points, bool closed, const PdfPaintStyle& paint) override;
    void drawTextPath(const QList<QPointF>& points, bool closed, const PdfPaintStyle& paint) override;

    // Closes the last text object and puts the drawing beneath the page; once,
    // after the page's last stroke. Returns what libharu reported, as the
    // content stream functions do not call the document's error handler.
    HPDF_STATUS finish();

private:
    // What the stream being written has set, so unchanged values are skipped.
    struct State {
        std::optional<PdfColor> fill;
        std::optional<PdfColor> stroke;
        std::optional<double> lineWidth;
    };

    HaruSharedDrawings::Path onPage(const QList<QPointF>& points, bool closed,
                                    const PdfPaintStyle& paint) const;
    void write(const HaruSharedDrawings::Path& path, State& state);
    void fill(const PdfColor& color, State& state);
    void endText();

    HPDF_Page m_page;
    const HaruFonts& m_fonts;
    HaruSharedDrawings& m_drawings;
    double m_pageHeight;
    // The stream libharu made with the page: it holds the text.
    HPDF_Dict m_ownStream;
    HaruSharedDrawings::Drawing m_drawing;
    State m_state;
    bool m_inText = false;
    HPDF_Font m_font = nullptr;
    double m_fontSize = 0.0;
    // The bytes of the text being drawn, kept from text to text.
    QByteArray m_text;
};
