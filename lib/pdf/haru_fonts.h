#pragma once

#include "pdf/pdf_metrics.h"
#include "pdf/pdf_theme.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <hpdf.h>

class HaruDoc;

// The theme's faces loaded into one libharu document as embedded TrueType,
// plus the standard font Courier-Bold. A face becomes part of the file only
// once a text uses it.
//
// A text that WinAnsi (Windows-1252: Latin-1 with „“‚‘–—…€) can hold is set
// in a simple TrueType font of that encoding; any other text of the face in
// a UTF-8 (Type0) font of the same face, made only when such a text comes.
// The glyphs and widths are the same; libharu builds the UTF-8 font's map
// by looking up all 65 536 code points, a third of a report's time, and
// poppler finds fault with the map it writes.
class HaruFonts : public PdfMetrics {
public:
    HaruFonts(HaruDoc& doc, const PdfTheme& theme);

    // The font for the text in the style; bytes becomes the text in that
    // font's bytes (a buffer the caller keeps, so no text allocates anew).
    HPDF_Font setze(const PdfTextStyle& style, QStringView text, QByteArray& bytes) const;

    double textWidth(const PdfTextStyle& style, QStringView text) const override;
    double lineHeight(double size) const override { return size * m_lineHeight; }
    double ascent(double size) const override { return size * m_ascent; }

private:
    enum Face { Regular, Bold, Italic, BoldItalic, Courier, FaceCount };
    static Face faceOf(const PdfTextStyle& style);
    QByteArray loadFace(const QString& path);
    HPDF_Font font(Face face, bool utf8) const;

    HaruDoc& m_doc;
    QByteArray m_names[FaceCount];
    mutable HPDF_Font m_winAnsi[FaceCount] = {};
    mutable HPDF_Font m_utf8[FaceCount] = {};
    // Widths in thousandths of the size, per face: a layout measures the same
    // words again and again, and libharu looks up every glyph each time.
    mutable QHash<QString, double> m_breiten[FaceCount];
    double m_lineHeight = 1.0;
    double m_ascent = 0.8;
};
