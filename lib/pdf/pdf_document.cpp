/*
 * Turns sections of elements into finished pages. A section is laid out as one tall column, cut
 * into slices by the paginator, and painted slice by slice, each on a page of its own with a
 * footer laid out for that page's number. Counting a section's pages runs the same cut without
 * opening a page, so both give the same number for the same arguments.
 */
#include "pdf/pdf_document.h"

#include "pdf/pdf_ausgabe.h"
#include "pdf/pdf_column.h"
#include "pdf/pdf_paginator.h"

#include <limits>

namespace {

// Between the content and the footer.
constexpr double kFooterGap = 8.0;

} // namespace

struct PdfDocument::Impl {
    std::unique_ptr<PdfAusgabe> ausgabe;
    int pages = 0;
};

PdfDocument::PdfDocument(const PdfTheme& theme, const PdfDocumentInfo& info)
    : d(std::make_unique<Impl>(Impl{PdfAusgabe::erzeuge(theme, info)}))
{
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
    // The footer's height and the gap both come off the page: a footer 12 points tall leaves the
    // content 20 points less.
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
    return int(schneide(d->ausgabe->metrics(), format, elements, footer).slices.size());
}

void PdfDocument::addSection(const PdfPageFormat& format, const PdfElements& elements,
                             const PdfFooter& footer)
{
    const auto [content, slices] = schneide(d->ausgabe->metrics(), format, elements, footer);
    // The paginator returns at least one slice, so even a section without content takes a page.
    for (int i = 0; i < slices.size(); ++i) {
        PdfCanvas& canvas = d->ausgabe->neueSeite(format);
        content->paint(canvas, format.marginLeft, format.marginTop, slices[i].from, slices[i].to);
        if (footer) {
            const PdfBlockPtr foot =
                footer(i + 1, int(slices.size()))->layout(d->ausgabe->metrics(), format.contentWidth());
            // The foot's lower edge lies on the bottom margin, however tall it is; the infinite
            // end paints it whole.
            foot->paint(canvas, format.marginLeft, format.height - format.marginBottom - foot->height(), 0.0,
                        std::numeric_limits<double>::infinity());
        }
        d->ausgabe->seiteFertig();
        // Counted only once the page is closed, so one that fails while being painted is not in
        // pageCount().
        ++d->pages;
    }
}

int PdfDocument::pageCount() const
{
    return d->pages;
}

const PdfMetrics& PdfDocument::metrics() const
{
    return d->ausgabe->metrics();
}

QByteArray PdfDocument::toBytes()
{
    return d->ausgabe->toBytes();
}
