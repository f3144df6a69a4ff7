#pragma once

#include "pdf/pdf_metrics.h"
#include "pdf/pdf_theme.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <hpdf.h>

class HaruDoc;

// The theme's faces loaded into one libharu document as embedded TrueType with
// UTF-8 text, plus the standard font Courier-Bold. A face becomes part of the
// file only once a text uses it.
class HaruFonts : public PdfMetrics {
public:
    HaruFonts(HaruDoc& doc, const PdfTheme& theme);

    HPDF_Font font(const PdfTextStyle& style) const;
    // The text in the bytes the style's font expects.
    QByteArray encode(const PdfTextStyle& style, QStringView text) const;

    double textWidth(const PdfTextStyle& style, QStringView text) const override;
    double lineHeight(double size) const override { return size * m_lineHeight; }
    double ascent(double size) const override { return size * m_ascent; }

private:
    enum Face { Regular, Bold, Italic, BoldItalic, Courier, FaceCount };
    static Face faceOf(const PdfTextStyle& style);
    QByteArray loadFace(const QString& path);

    HaruDoc& m_doc;
    QByteArray m_names[FaceCount];
    mutable HPDF_Font m_fonts[FaceCount] = {};
    // Widths in thousandths of the size, per face: a layout measures the same
    // words again and again, and libharu looks up every glyph each time.
    mutable QHash<QString, double> m_breiten[FaceCount];
    double m_lineHeight = 1.0;
    double m_ascent = 0.8;
};
