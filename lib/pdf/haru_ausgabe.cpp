/*
 * Starts a libharu document with fonts and info entries, then hands out one page canvas at a time.
 * Each page runs from neueSeite() through painting to seiteFertig(), which places the collected
 * drawing beneath the text; starting another page without it loses that drawing. Failures surface
 * as exceptions from the document's check().
 */
#include "pdf/haru_ausgabe.h"

#include <cstdlib>

namespace {

void setInfo(HaruDoc& doc, HPDF_InfoType type, const QString& value)
{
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
    // The sign goes here, so hours and minutes take the absolute offset: -12600 seconds gives '-',
    // 3 and 30.
    date.ind = offset == 0 ? 'Z' : offset > 0 ? '+' : '-';
    date.off_hour = std::abs(offset) / 3600;
    date.off_minutes = (std::abs(offset) % 3600) / 60;
    HPDF_SetInfoDateAttr(doc.handle(), type, date);
}

// Whoever holds this code (the writers' module, the export tool) writes the
// documents with it.
const bool angemeldet = (PdfAusgabe::anmelden([](const PdfTheme& theme,
                                                 const PdfDocumentInfo& info) -> std::unique_ptr<PdfAusgabe> {
                             return std::make_unique<HaruAusgabe>(theme, info);
                         }),
                         true);

} // namespace

// m_doc is declared before m_fonts, so the document exists when the faces load into it.
HaruAusgabe::HaruAusgabe(const PdfTheme& theme, const PdfDocumentInfo& info)
    : m_fonts(m_doc, theme)
{
    setInfo(m_doc, HPDF_INFO_TITLE, info.title);
    setInfo(m_doc, HPDF_INFO_AUTHOR, info.author);
    setInfo(m_doc, HPDF_INFO_CREATOR, info.creator);
    setInfo(m_doc, HPDF_INFO_PRODUCER, info.producer);
    setDate(m_doc, HPDF_INFO_CREATION_DATE, info.creationDate);
    m_doc.check(QStringLiteral("Dokumentinfo"));
}

PdfCanvas& HaruAusgabe::neueSeite(const PdfPageFormat& format)
{
    // Closes any open text object before libharu adds the next page.
    m_seite.reset();
    HPDF_Page page = HPDF_AddPage(m_doc.handle());
    m_doc.check(QStringLiteral("Seite"));
    HPDF_Page_SetWidth(page, HPDF_REAL(format.width));
    HPDF_Page_SetHeight(page, HPDF_REAL(format.height));
    // The reference holds until the next neueSeite() or seiteFertig().
    return m_seite.emplace(page, m_fonts, m_drawings, format.height);
}

void HaruAusgabe::seiteFertig()
{
    // Kept until the canvas is gone, because check() may throw.
    const HPDF_STATUS status = m_seite ? m_seite->finish() : HPDF_OK;
    m_seite.reset();
    m_doc.check(QStringLiteral("Seiteninhalt"), status);
}
