/*
 * Builds the recurring parts of the form as PdfElement trees: gaps, text lines, rules, checkboxes,
 * a three-column row and the signature row. The functions keep no state of their own; the caller
 * places what they return. Text lines and headings take weight and size through style(), while
 * outlines, rules and the tick come from stroke().
 */
#include "pdf_ostelbing_export/formular_bausteine.h"

#include "pdf/pdf_column.h"
#include "pdf/pdf_keep_with_next.h"
#include "pdf/pdf_paint_area.h"
#include "pdf/pdf_space.h"
#include "pdf/pdf_table.h"
#include "pdf/pdf_text.h"

namespace {

PdfTextStyle style(FormularBausteine::FontWeight weight, double size)
{
    return PdfTextStyle{}.withSize(size).withBold(weight == FormularBausteine::FontWeight::bold);
}

PdfPaintArea::Path stroke(QList<QPointF> points, bool closed, PdfColor color, double width)
{
    PdfPaintArea::Path path;
    path.points = std::move(points);
    path.closed = closed;
    path.paint.mode = PdfPaintStyle::Mode::Stroke;
    path.paint.color = color;
    path.paint.lineWidth = width;
    return path;
}

// The line to sign on is text: 42 underscores without a blank are one word, which the layout
// splits only where the cell is narrower than the word.
PdfElementPtr unterschriftZelle(const QString& beschriftung)
{
    const PdfTextStyle klein = PdfTextStyle{}.withSize(8);
    return PdfColumn::make(
        {PdfText::make(QString(42, QLatin1Char('_')), klein), PdfText::make(beschriftung, klein)});
}

} // namespace

PdfElementPtr FormularBausteine::abstand(double hoehe)
{
    return PdfSpace::make(hoehe);
}

PdfElementPtr FormularBausteine::textLinksbuendig(const QString& text, FontWeight fondweigth, double fontsize)
{
    return PdfText::make(text, style(fondweigth, fontsize));
}

// Differs from textLinksbuendig() only in its declared defaults: bold 12 pt instead of normal 10
// pt.
PdfElementPtr FormularBausteine::textLinksbuendigGross(const QString& text, FontWeight fondweigth,
                                                       double fontsize)
{
    return textLinksbuendig(text, fondweigth, fontsize);
}

PdfElementPtr FormularBausteine::zeichneLinie()
{
    // Stroked, not filled: a filled path without area shows in some viewers only.
    return PdfPaintArea::make(500, 0, {stroke({{0, 0}, {251, 0}}, false, PdfColor::black(), 1.0)});
}

PdfElementPtr FormularBausteine::checkbox(bool value)
{
    constexpr double seite = 13;
    if (!value)
        return PdfPaintArea::make(
            seite, seite,
            {stroke({{0, 0}, {seite, 0}, {seite, seite}, {0, seite}}, true, PdfColor::black(), 1.0)});
    // The filled square stands before the tick in the list, as the white tick shows only on top of
    // it. The tick's inner points are fractions of the side (13/2, 13/3, 13/4, 3·13/4) and its
    // ends keep 2 from the edges, so they must be changed together with seite.
    PdfPaintArea::Path flaeche;
    flaeche.points = {{0, 0}, {seite, 0}, {seite, seite}, {0, seite}};
    flaeche.closed = true;
    flaeche.paint.mode = PdfPaintStyle::Mode::Fill;
    const PdfPaintArea::Path haken =
        stroke({{2, 6.5}, {4.333333333333333, 3.25}, {11, 9.75}}, false, PdfColor::white(), 2.0);
    return PdfPaintArea::make(seite, seite, {flaeche, haken});
}

PdfElementPtr FormularBausteine::dreiSpaltenTable(const QString& textEins, const QString& textZwei,
                                                  const QString& textDrei, const QString& textVier,
                                                  double ersteSpaltenBreite)
{
    // The second text is left out when empty, because an empty PdfText still takes up the height
    // of one line.
    PdfElements dritteZelle{PdfText::make(textDrei)};
    if (!textVier.isEmpty())
        dritteZelle.append(PdfText::make(textVier, PdfTextStyle{}.withSize(10)));
    const PdfTextStyle courier = PdfTextStyle{}.withFamily(PdfFontFamily::CourierBold);
    // Center is given twice: in the text it aligns lines with each other, in the cell it applies
    // to the block, which is only as wide as its widest line.
    return PdfTable::make({PdfTable::ColumnWidth::fixed(ersteSpaltenBreite),
                           PdfTable::ColumnWidth::fixed(100), PdfTable::ColumnWidth::flex()},
                          {{{PdfText::make(textEins)},
                            {PdfText::make(textZwei, courier, PdfAlignment::Center), PdfAlignment::Center},
                            {PdfColumn::make(dritteZelle)}}});
}

PdfElementPtr FormularBausteine::datumUnterschrift()
{
    return PdfTable::make({PdfTable::ColumnWidth::flex(), PdfTable::ColumnWidth::flex()},
                          {{{unterschriftZelle(QStringLiteral("Ort, Datum"))},
                            {unterschriftZelle(QStringLiteral("Unterschrift"))}}});
}

PdfElementPtr FormularBausteine::ueberschrift(const QString& text)
{
    // Wrapped so that a heading does not end a page without its section; callers append the
    // section right after it.
    return PdfKeepWithNext::make(textLinksbuendig(text, FontWeight::bold, 16));
}
