#include "pdf/haru_fonts.h"

#include "dateisystem/datei_system.h"
#include "fehler/fehler.h"
#include "pdf/haru_doc.h"

#include <QFile>
#include <QFileInfo>

namespace {
const char* const kUtf8 = "UTF-8";
const char* const kWinAnsi = "WinAnsiEncoding";
} // namespace

HaruFonts::HaruFonts(HaruDoc& doc, const PdfTheme& theme)
    : m_doc(doc)
{
    HPDF_UseUTFEncodings(doc.handle());
    HPDF_SetCurrentEncoder(doc.handle(), kUtf8);
    doc.check(QStringLiteral("UTF-8"));
    m_names[Regular] = loadFace(theme.regular);
    m_names[Bold] = loadFace(theme.bold);
    m_names[Italic] = loadFace(theme.italic);
    m_names[BoldItalic] = loadFace(theme.boldItalic);
    m_names[Courier] = QByteArrayLiteral("Courier-Bold");

    // Every face shares the regular face's line metrics (see PdfMetrics).
    const HPDF_Font regular = font(PdfTextStyle{});
    const double ascent = HPDF_Font_GetAscent(regular) / 1000.0;
    const double descent = HPDF_Font_GetDescent(regular) / 1000.0;
    doc.check(QStringLiteral("Schriftmaße"));
    if (ascent > 0.0 && ascent - descent > 0.0) {
        m_ascent = ascent;
        m_lineHeight = ascent - descent;
    }
}

QByteArray HaruFonts::loadFace(const QString& path)
{
    const QString shown = QFileInfo(path).fileName();
    const QString message =
        QStringLiteral("Die Schrift „%1“ konnte nicht geladen werden.").arg(shown.isEmpty() ? path : shown);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw Fehler(message);
    const char* name =
        HPDF_LoadTTFontFromFile(m_doc.handle(), Dateisystem::bibliotheksName(path).constData(), HPDF_TRUE);
    if (!name || m_doc.failed()) {
        m_doc.clearError();
        throw Fehler(message);
    }
    return QByteArray(name);
}

HaruFonts::Face HaruFonts::faceOf(const PdfTextStyle& style)
{
    if (style.family == PdfFontFamily::CourierBold)
        return Courier;
    if (style.bold)
        return style.italic ? BoldItalic : Bold;
    return style.italic ? Italic : Regular;
}

HPDF_Font HaruFonts::font(const PdfTextStyle& style) const
{
    const Face face = faceOf(style);
    if (!m_fonts[face]) {
        m_fonts[face] =
            HPDF_GetFont(m_doc.handle(), m_names[face].constData(), face == Courier ? kWinAnsi : kUtf8);
        m_doc.check(QStringLiteral("Schrift %1").arg(QString::fromLatin1(m_names[face])));
    }
    return m_fonts[face];
}

QByteArray HaruFonts::encode(const PdfTextStyle& style, QStringView text) const
{
    QByteArray bytes;
    if (style.family == PdfFontFamily::CourierBold) {
        // The standard font knows Latin-1 only; anything else shows as "?".
        bytes.reserve(text.size());
        for (const QChar c : text)
            bytes.append(c.unicode() < 0x100 ? char(c.unicode()) : '?');
    } else {
        bytes = text.toUtf8();
    }
    // libharu refuses a longer text in one piece, and with it the whole
    // document. One word this long is far wider than any page: it is
    // shortened, measured and drawn alike.
    if (bytes.size() > HPDF_LIMIT_MAX_STRING_LEN) {
        const bool courier = style.family == PdfFontFamily::CourierBold;
        // "…" in WinAnsi for the standard font, in UTF-8 for the others.
        const QByteArray auslassung = courier ? QByteArray("\x85") : QByteArray("\xE2\x80\xA6");
        qsizetype ende = HPDF_LIMIT_MAX_STRING_LEN - auslassung.size();
        // Not inside a UTF-8 sequence.
        while (!courier && ende > 0 && (uchar(bytes.at(ende)) & 0xC0) == 0x80)
            --ende;
        bytes.truncate(ende);
        bytes.append(auslassung);
    }
    return bytes;
}

double HaruFonts::textWidth(const PdfTextStyle& style, QStringView text) const
{
    if (text.isEmpty())
        return 0.0;
    QHash<QString, double>& breiten = m_breiten[faceOf(style)];
    // Looked up without copying the text; only a new text is stored.
    auto gefunden = breiten.constFind(QString::fromRawData(text.data(), text.size()));
    if (gefunden == breiten.cend()) {
        const QByteArray bytes = encode(style, text);
        const HPDF_TextWidth width = HPDF_Font_TextWidth(
            font(style), reinterpret_cast<const HPDF_BYTE*>(bytes.constData()), HPDF_UINT(bytes.size()));
        if (breiten.size() >= 16384)
            breiten.clear();
        gefunden = breiten.insert(text.toString(), double(width.width));
    }
    return *gefunden * style.size / 1000.0;
}
