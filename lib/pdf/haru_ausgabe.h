#pragma once

#include "pdf/haru_canvas.h"
#include "pdf/haru_doc.h"
#include "pdf/haru_fonts.h"
#include "pdf/haru_shared_drawings.h"
#include "pdf/pdf_ausgabe.h"

#include <optional>

// A document written with libharu: its fonts, the drawings its pages share,
// and the page being painted.
class HaruAusgabe : public PdfAusgabe {
public:
    HaruAusgabe(const PdfTheme& theme, const PdfDocumentInfo& info);

    const PdfMetrics& metrics() const override { return m_fonts; }
    PdfCanvas& neueSeite(const PdfPageFormat& format) override;
    void seiteFertig() override;
    QByteArray toBytes() override { return m_doc.save(); }

private:
    HaruDoc m_doc;
    HaruFonts m_fonts;
    HaruSharedDrawings m_drawings;
    std::optional<HaruCanvas> m_seite;
};
