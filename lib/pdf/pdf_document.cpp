/*
 * Builds the PDF through libharu: the constructor sets up the fonts and writes the metadata, and
 * each addSection lays its elements out as one column, cuts it into slices and paints one slice
 * per page. The cutting is shared with sectionPageCount, so both agree on the number of pages for
 * equal arguments. Fonts and shared drawings live in Impl for the whole document, and the fonts
 * double as the metrics for layout.
 */
#include "pdf/pdf_document.h"

#include "fehler/fehler.h"
#include "pdf/haru_canvas.h"
#include "pdf/haru_doc.h"
#include "pdf/haru_fonts.h"
#include "pdf/haru_shared_drawings.h"
#include "pdf/pdf_column.h"
#include "pdf/pdf_paginator.h"

#include <cstdlib>
#include <limits>

namespace {

// Between the content and the footer.
constexpr double kFooterGap = 8.0;

void setInfo(HaruDoc& doc, HPDF_InfoType type, const QString& value)
{
    // An empty value leaves the entry out. The UTF-8 bytes are a temporary that lasts until the
    // call returns.
    if (!value.isEmpty())
        HPDF_SetInfoAttr(doc.handle(), type, value.toUtf8().constData());
}

void setDate(HaruDoc& doc, HPDF_InfoType type, const QDateTime& moment)
{
    if (!moment.isValid())
        return;
    const QDateTime local = moment.toLocalTime();
    const int offset = local.offsetFromUtc();
    HPDF_Date date{};
    date.year = local.date().year();
    date.month = local.date().month();
    date.day = local.date().day();
    date.hour = local.time().hour();
    date.minutes = local.time().minute();
    date.seconds = local.time().second();
    // The sign goes into ind alone, so hours and minutes come from the absolute offset: -12600
    // seconds gives '-', 3 and 30.
    date.ind = offset == 0 ? 'Z' : offset > 0 ? '+' : '-';
    date.off_hour = std::abs(offset) / 3600;
    date.off_minutes = (std::abs(offset) % 3600) / 60;
    HPDF_SetInfoDateAttr(doc.handle(), type, date);
}

} // namespace

struct PdfDocument::Impl {
    explicit Impl(const PdfTheme& theme)
        : fonts(doc, theme)
    {
    }
    // fonts is built from doc, so doc must be declared before it; members are destroyed in
    // reverse, which lets the fonts go first.
    HaruDoc doc;
    HaruFonts fonts;
    HaruSharedDrawings drawings;
    int pages = 0;
};

PdfDocument::PdfDocument(const PdfTheme& theme, const PdfDocumentInfo& info)
    : d(std::make_unique<Impl>(theme))
{
    setInfo(d->doc, HPDF_INFO_TITLE, info.title);
    setInfo(d->doc, HPDF_INFO_AUTHOR, info.author);
    setInfo(d->doc, HPDF_INFO_CREATOR, info.creator);
    setInfo(d->doc, HPDF_INFO_PRODUCER, info.producer);
    setDate(d->doc, HPDF_INFO_CREATION_DATE, info.creationDate);
    d->doc.check(QStringLiteral("Dokumentinfo"));
}

PdfDocument::~PdfDocument() = default;

namespace {

struct Geschnitten {
    PdfBlockPtr content;
    QList<PdfPaginator::Slice> slices;
};

Geschnitten schneide(const PdfMetrics& metrics, const PdfPageFormat& format, const PdfElements& elements,
                     const PdfFooter& footer)
{
    // The page count is known only after the content is cut into pages, so
    // the footer's room is measured with page numbers as wide as a report's get.
    double footerRoom = 0.0;
    // The footer is called here too, not just once per page, so it must return an element for
    // these numbers as well.
    if (footer)
        footerRoom = footer(99, 99)->layout(metrics, format.contentWidth())->height() + kFooterGap;
    PdfBlockPtr content = PdfColumn(elements).layout(metrics, format.contentWidth());
    auto slices =
        PdfPaginator::slices(content->height(), content->breaks(), format.contentHeight() - footerRoom);
    return {std::move(content), std::move(slices)};
}

} // namespace

int PdfDocument::sectionPageCount(const PdfPageFormat& format, const PdfElements& elements,
                                  const PdfFooter& footer) const
{
    return int(schneide(d->fonts, format, elements, footer).slices.size());
}

void PdfDocument::addSection(const PdfPageFormat& format, const PdfElements& elements,
                             const PdfFooter& footer)
{
    const auto [content, slices] = schneide(d->fonts, format, elements, footer);
    // slices holds at least one entry, so a section without elements still adds a page.
    for (int i = 0; i < slices.size(); ++i) {
        HPDF_Page page = HPDF_AddPage(d->doc.handle());
        d->doc.check(QStringLiteral("Seite"));
        HPDF_Page_SetWidth(page, HPDF_REAL(format.width));
        HPDF_Page_SetHeight(page, HPDF_REAL(format.height));
        HaruCanvas canvas(page, d->fonts, d->drawings, format.height);
        content->paint(canvas, format.marginLeft, format.marginTop, slices[i].from, slices[i].to);
        if (footer) {
            // Built anew for each page, since it may depend on the page number; its own height
            // then sets it on the bottom margin.
            const PdfBlockPtr foot =
                footer(i + 1, int(slices.size()))->layout(d->fonts, format.contentWidth());
            foot->paint(canvas, format.marginLeft, format.height - format.marginBottom - foot->height(), 0.0,
                        std::numeric_limits<double>::infinity());
        }
        d->doc.check(QStringLiteral("Seiteninhalt"), canvas.finish());
        // Counted only once the page has passed its check.
        ++d->pages;
    }
}

int PdfDocument::pageCount() const
{
    return d->pages;
}

const PdfMetrics& PdfDocument::metrics() const
{
    return d->fonts;
}

QByteArray PdfDocument::toBytes()
{
    return d->doc.save();
}
