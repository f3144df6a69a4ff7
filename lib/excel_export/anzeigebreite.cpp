#include "excel_export/anzeigebreite.h"

#include <QStringList>
#include <algorithm>
#include <cstring>

namespace {

// Enough for any statement's distinct amounts; beyond it (a made-up file
// with ever new numbers) each one is formatted as it comes.
constexpr qsizetype maxGemerkt = 4096;

} // namespace

int Anzeigebreite::von(const XlsxZelle& zelle)
{
    if (const auto* text = std::get_if<QString>(&zelle.wert)) {
        int laengste = 0;
        for (const QString& zeile : text->split(QLatin1Char('\n')))
            laengste = std::max(laengste, int(zeile.size()));
        return laengste;
    } else if (const auto* ganz = std::get_if<qint64>(&zelle.wert)) {
        return int(QString::number(*ganz).size());
    } else if (const auto* datum = std::get_if<QDate>(&zelle.wert)) {
        return datum->year() >= 1900 && datum->year() <= 9999 ? 8 : 11;
    } else if (const auto* dezimal = std::get_if<double>(&zelle.wert)) {
        return vonZahl(*dezimal, zelle.stil);
    } else if (const auto* formel = std::get_if<XlsxFormel>(&zelle.wert)) {
        return vonZahl(formel->ergebnis, zelle.stil);
    }
    return 0;
}

int Anzeigebreite::vonText(QByteArrayView utf8)
{
    int laengste = 0;
    int zeile = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\n') {
            laengste = std::max(laengste, zeile);
            zeile = 0;
        } else if ((b & 0xC0) != 0x80) {
            // A lead byte starts a character; one of four bytes lies beyond
            // U+FFFF and takes two UTF-16 units.
            zeile += b >= 0xF0 ? 2 : 1;
        }
    }
    return std::max(laengste, zeile);
}

int Anzeigebreite::vonZahl(double zahl, XlsxStil stil)
{
    quint64 bits = 0;
    std::memcpy(&bits, &zahl, sizeof bits);
    int laenge = 0;
    if (const auto it = m_zahlen.constFind(bits); it != m_zahlen.constEnd()) {
        laenge = *it;
    } else {
        laenge = int(m_deutsch.toString(zahl, 'f', 2).size());
        if (m_zahlen.size() < maxGemerkt)
            m_zahlen.insert(bits, laenge);
    }
    return laenge + (stil == XlsxStil::Waehrung ? 2 : 0);
}
