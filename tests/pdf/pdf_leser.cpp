/*
 * Opens a finished PDF with poppler and answers questions about its pages, words, fonts, metadata
 * and darkness. The bytes are loaded once on construction, and each text or word query creates its
 * poppler page anew and drops it afterwards. Page numbers start at 0. Rendered pages are cached,
 * because measuring several areas of one page needs the same image. Queries about a single page
 * need a document that loaded, which gueltig() tells.
 */
#include "pdf_leser.h"

#include <QFile>
#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

namespace {

QString text(const poppler::ustring& s)
{
    const poppler::byte_array utf8 = s.to_utf8();
    return QString::fromUtf8(utf8.data(), int(utf8.size()));
}

} // namespace

// Poppler reads from this buffer without copying it, so m_bytes must be set before m_doc and
// outlive it; the member order in the class ensures both.
PdfLeser::PdfLeser(const QByteArray& bytes)
    : m_bytes(bytes)
    , m_doc(poppler::document::load_from_raw_data(m_bytes.constData(), int(m_bytes.size())))
{
}

PdfLeser PdfLeser::ausDatei(const QString& pfad)
{
    QFile datei(pfad);
    // An unreadable file becomes a reader without a document, so seiten() gives 0 and formulare()
    // an empty list.
    if (!datei.open(QIODevice::ReadOnly))
        return PdfLeser(QByteArray());
    return PdfLeser(datei.readAll());
}

PdfLeser::~PdfLeser() = default;
PdfLeser::PdfLeser(PdfLeser&&) noexcept = default;

int PdfLeser::seiten() const
{
    return m_doc ? m_doc->pages() : 0;
}

QSizeF PdfLeser::seitenGroesse(int seite) const
{
    std::unique_ptr<poppler::page> page(m_doc->create_page(seite));
    const poppler::rectf r = page->page_rect(poppler::media_box);
    return {r.width(), r.height()};
}

QString PdfLeser::text(int seite) const
{
    std::unique_ptr<poppler::page> page(m_doc->create_page(seite));
    // The leading :: selects the helper above; a plain text would find the member function.
    return ::text(page->text(page->page_rect(), poppler::page::physical_layout));
}

std::vector<PdfLeser::Wort> PdfLeser::woerter(int seite) const
{
    std::unique_ptr<poppler::page> page(m_doc->create_page(seite));
    std::vector<Wort> result;
    for (const poppler::text_box& box : page->text_list()) {
        const poppler::rectf r = box.bbox();
        result.push_back({::text(box.text()), QRectF(r.x(), r.y(), r.width(), r.height())});
    }
    return result;
}

QRectF PdfLeser::wortBox(int seite, const QString& gesucht) const
{
    for (const Wort& wort : woerter(seite)) {
        if (wort.text == gesucht)
            return wort.box;
    }
    return {};
}

std::vector<PdfLeser::Schrift> PdfLeser::schriften() const
{
    std::vector<Schrift> result;
    for (const poppler::font_info& font : m_doc->fonts())
        result.push_back({QString::fromStdString(font.name()), font.is_embedded()});
    return result;
}

QString PdfLeser::info(const char* schluessel) const
{
    return ::text(m_doc->info_key(schluessel));
}

QDateTime PdfLeser::erstellt() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(m_doc->info_date_t("CreationDate")));
}

struct PdfLeser::Bild {
    poppler::image bild;
};

const PdfLeser::Bild& PdfLeser::gerendert(int seite) const
{
    auto& bild = m_bilder[seite];
    if (!bild) {
        std::unique_ptr<poppler::page> page(m_doc->create_page(seite));
        poppler::page_renderer renderer;
        renderer.set_image_format(poppler::image::format_gray8);
        // A point is 1/72 inch, so 4 * 72 dpi gives four pixels per point.
        bild = std::make_shared<Bild>(Bild{renderer.render_page(page.get(), 4 * 72.0, 4 * 72.0)});
    }
    return *bild;
}

double PdfLeser::dunkelAnteil(int seite, const QRectF& bereich) const
{
    const poppler::image& bild = gerendert(seite).bild;
    int dunkel = 0;
    int alle = 0;
    for (int y = int(bereich.top() * 4); y < int(bereich.bottom() * 4); ++y) {
        for (int x = int(bereich.left() * 4); x < int(bereich.right() * 4); ++x) {
            if (x < 0 || y < 0 || x >= bild.width() || y >= bild.height())
                continue;
            // Rows may be padded, so the offset uses bytes_per_row() and not the width; gray8
            // stores one byte per pixel.
            const auto wert = static_cast<unsigned char>(bild.const_data()[y * bild.bytes_per_row() + x]);
            ++alle;
            if (wert < 128)
                ++dunkel;
        }
    }
    return alle == 0 ? 0.0 : double(dunkel) / alle;
}

QStringList PdfLeser::formulare() const
{
    QStringList result;
    for (int i = 0; i < seiten(); ++i) {
        const QString seite = text(i);
        // The first page opens an entry even without the marker, so last() has something to append
        // to.
        if (seite.contains(QStringLiteral("Absender (KirchenmusikerIn)")) || result.isEmpty())
            result.append(seite);
        else
            result.last() += seite;
    }
    return result;
}
