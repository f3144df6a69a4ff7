#pragma once

#include "app_global.h"
#include "pdf/pdf_document_info.h"
#include "pdf/pdf_element.h"
#include "pdf/pdf_page_format.h"
#include "pdf/pdf_theme.h"

#include <QByteArray>
#include <functional>
#include <memory>

class PdfMetrics;

// The foot line of a page of a section: page counts from 1 within the section.
using PdfFooter = std::function<PdfElementPtr(int page, int pageCount)>;

// A PDF document built from sections of elements. Each section starts on a
// new page and flows over as many pages as it needs; pages end between
// elements, between table rows and between the lines of a text.
// Every failure throws Fehler.
class APP_EXPORT PdfDocument {
public:
    // Loads the theme's faces, regular, bold, italic, bold italic in this order.
    PdfDocument(const PdfTheme& theme, const PdfDocumentInfo& info);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // A footer, when given, stands at the foot of every page of the section,
    // inside the margins; the content keeps clear of it.
    void addSection(const PdfPageFormat& format, const PdfElements& elements, const PdfFooter& footer = {});
    // How many pages the section would take, without adding it: for page
    // numbers that count on over the following sections.
    int sectionPageCount(const PdfPageFormat& format, const PdfElements& elements,
                         const PdfFooter& footer = {}) const;
    int pageCount() const;
    const PdfMetrics& metrics() const;
    QByteArray toBytes();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
