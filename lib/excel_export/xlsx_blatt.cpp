/*
 * Fits text to XML 1.0: xmlTauglich() rebuilds a QString with U+FFFD for what is forbidden, while
 * istXmlTauglich() only tests UTF-8 bytes and changes nothing. Both must agree on the forbidden
 * characters, so a change to one belongs in the other.
 */
#include "excel_export/xlsx_blatt.h"

QByteArray XlsxBlatt::xmlTauglich(const QString& text)
{
    QString sauber;
    sauber.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            sauber.append(c);
            // Takes the low half along and steps over it, so that the next pass does not see it as
            // a lone surrogate.
            sauber.append(text.at(++i));
        } else if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF ||
                   (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r')) {
            sauber.append(QChar(QChar::ReplacementCharacter));
        } else {
            sauber.append(c);
        }
    }
    return sauber.toUtf8();
}

bool XlsxBlatt::istXmlTauglich(QByteArrayView utf8)
{
    const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            ++i;
            continue;
        }
        // The shortest form only, no surrogates, nothing beyond U+10FFFF:
        // what QString would decode unchanged and encode back the same.
        int folge = 0;
        unsigned char min = 0x80;
        unsigned char max = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            // Only the second byte has a narrower range: E0 80 would start an overlong form, and
            // ED A0 80 would be the surrogate U+D800.
            min = c == 0xE0 ? 0xA0 : 0x80;
            max = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            min = c == 0xF0 ? 0x90 : 0x80;
            max = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The sequence ends at i + folge; with n = 3, i = 1 and folge = 2 that is 3, past the last
        // byte.
        if (i + folge >= n)
            return false;
        if (b[i + 1] < min || b[i + 1] > max)
            return false;
        for (int k = 2; k <= folge; ++k) {
            if ((b[i + k] & 0xC0) != 0x80)
                return false;
        }
        // U+FFFE and U+FFFF become U+FFFD.
        if (c == 0xEF && b[i + 1] == 0xBF && (b[i + 2] == 0xBE || b[i + 2] == 0xBF))
            return false;
        i += folge + 1;
    }
    return true;
}
