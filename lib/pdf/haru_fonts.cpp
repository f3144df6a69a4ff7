#include "pdf/haru_fonts.h"

#include "dateisystem/datei_system.h"
#include "fehler/fehler.h"
#include "pdf/haru_doc.h"

#include <QFile>
#include <QFileInfo>

namespace {
const char* const kUtf8 = "UTF-8";
const char* const kWinAnsi = "WinAnsiEncoding";

// The characters WinAnsi puts at 0x80 to 0x9F; 0 where it has none.
constexpr char16_t kWinAnsi80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The WinAnsi byte of c, or 0 when WinAnsi has no such character.
char winAnsi(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i)
        if (kWinAnsi80[i] == u)
            return char(0x80 + i);
    return 0;
}

// The text in WinAnsi, or false when a character does not fit.
bool alsWinAnsi(QStringView text, QByteArray& bytes)
{
    bytes.resize(text.size());
    char* ziel = bytes.data();
    for (const QChar c : text) {
        const char b = winAnsi(c);
        if (!b)
            return false;
        *ziel++ = b;
    }
    return true;
}

// libharu refuses a longer text in one piece, and with it the whole
// document. One word this long is far wider than any page: it is
// shortened, measured and drawn alike.
void kuerze(QByteArray& bytes, bool utf8)
{
    if (bytes.size() <= HPDF_LIMIT_MAX_STRING_LEN)
        return;
    // "…" in WinAnsi or in UTF-8.
    const QByteArray auslassung = utf8 ? QByteArray("\xE2\x80\xA6") : QByteArray("\x85");
    qsizetype ende = HPDF_LIMIT_MAX_STRING_LEN - auslassung.size();
    // Not inside a UTF-8 sequence.
    while (utf8 && ende > 0 && (uchar(bytes.at(ende)) & 0xC0) == 0x80)
        --ende;
    bytes.truncate(ende);
    bytes.append(auslassung);
}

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
    const HPDF_Font regular = font(Regular, false);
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

HPDF_Font HaruFonts::font(Face face, bool utf8) const
{
    HPDF_Font& font = (utf8 ? m_utf8 : m_winAnsi)[face];
    if (!font) {
        font = HPDF_GetFont(m_doc.handle(), m_names[face].constData(), utf8 ? kUtf8 : kWinAnsi);
        m_doc.check(QStringLiteral("Schrift %1").arg(QString::fromLatin1(m_names[face])));
    }
    return font;
}

HPDF_Font HaruFonts::setze(const PdfTextStyle& style, QStringView text, QByteArray& bytes) const
{
    const Face face = faceOf(style);
    bool utf8 = false;
    if (face == Courier) {
        // The standard font knows WinAnsi only; anything else shows as "?".
        bytes.resize(text.size());
        for (qsizetype i = 0; i < text.size(); ++i)
            bytes[i] = winAnsi(text[i]) ? winAnsi(text[i]) : '?';
    } else if (!alsWinAnsi(text, bytes)) {
        bytes = text.toUtf8();
        utf8 = true;
    }
    kuerze(bytes, utf8);
    return font(face, utf8);
}

double HaruFonts::textWidth(const PdfTextStyle& style, QStringView text) const
{
    if (text.isEmpty())
        return 0.0;
    QHash<QString, double>& breiten = m_breiten[faceOf(style)];
    // Looked up without copying the text; only a new text is stored.
    auto gefunden = breiten.constFind(QString::fromRawData(text.data(), text.size()));
    if (gefunden == breiten.cend()) {
        QByteArray bytes;
        const HPDF_Font f = setze(style, text, bytes);
        const HPDF_TextWidth width = HPDF_Font_TextWidth(
            f, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()), HPDF_UINT(bytes.size()));
        if (breiten.size() >= 16384)
            breiten.clear();
        gefunden = breiten.insert(text.toString(), double(width.width));
    }
    return *gefunden * style.size / 1000.0;
}
