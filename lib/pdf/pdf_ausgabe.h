#pragma once

#include "app_global.h"
#include "pdf/pdf_document_info.h"
#include "pdf/pdf_page_format.h"
#include "pdf/pdf_theme.h"

#include <QByteArray>
#include <memory>

class PdfCanvas;
class PdfMetrics;

// What a document's pages are written into and its texts measured with:
// libharu (HaruAusgabe) in the writers' module, loaded with the first
// document (see Modul). Every failure throws Fehler.
class APP_EXPORT PdfAusgabe {
public:
    virtual ~PdfAusgabe() = default;

    // Loads the theme's faces, regular, bold, italic, bold italic in this
    // order, and sets the document's information.
    static std::unique_ptr<PdfAusgabe> erzeuge(const PdfTheme& theme, const PdfDocumentInfo& info);

    virtual const PdfMetrics& metrics() const = 0;
    // A new page of the format, painted through the canvas until seiteFertig().
    virtual PdfCanvas& neueSeite(const PdfPageFormat& format) = 0;
    virtual void seiteFertig() = 0;
    virtual QByteArray toBytes() = 0;

    // The writers' module registers its output as it loads.
    using Erzeuger = std::unique_ptr<PdfAusgabe> (*)(const PdfTheme& theme, const PdfDocumentInfo& info);
    static void anmelden(Erzeuger erzeuger);
};
