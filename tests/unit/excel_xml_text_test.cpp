#include "excel_export/anzeigebreite.h"
#include "excel_export/xlsx_blatt.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Texts from the database go into the sheet as they are when they already
// are what the careful way (decode, replace, encode) would make of them.
// Whenever the quick check says so, both ways must give the same bytes.
void pruefe(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    if (!XlsxBlatt::istXmlTauglich(bytes))
        return;
    EXPECT_EQ(XlsxBlatt::xmlTauglich(text), bytes) << bytes.toHex().toStdString();
    int laengste = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        laengste = std::max(laengste, int(zeile.size()));
    EXPECT_EQ(Anzeigebreite::vonText(bytes), laengste) << bytes.toHex().toStdString();
}

TEST(XlsxText, TextsThatNeedNoRepairAreTakenAsTheyAre)
{
    const struct {
        QByteArray bytes;
        bool unveraendert;
    } faelle[] = {
        {"C | Predigtgottesdienst", true},
        {"", true},
        {"B | Beerdigung über 45 Min.", true},
        {"Trauung \xF0\x9F\x92\x8D", true}, // an emoji: two UTF-16 units
        {"Zeile 1\nZeile 2\r\n\tdrei\x7F", true},
        {"\xEF\xB7\x90", true}, // U+FDD0, a non-character XML allows
        {"Ta\x01ufe", false},
        {QByteArray("a\0b", 3), false},
        {"\xEF\xBF\xBE", false},     // U+FFFE
        {"\xEF\xBF\xBF", false},     // U+FFFF
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xC0\xAF", false},         // overlong
        {"\xE0\x80\xAF", false},     // overlong
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\xC3", false},             // cut short
        {"\xE2\x82", false},
        {"\x80", false},
        {"\xFF", false},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(XlsxBlatt::istXmlTauglich(fall.bytes), fall.unveraendert)
            << fall.bytes.toHex().toStdString();
        pruefe(fall.bytes);
    }
}

TEST(XlsxText, RandomBytesNeverTakeTheQuickWayWrongly)
{
    // Bytes around every boundary the check knows.
    const unsigned char bausteine[] = {0x00, 0x01, 0x09, 0x0A, 0x0D, 0x1F, 0x20, 0x41, 0x7F, 0x80,
                                       0x8F, 0x90, 0x9F, 0xA0, 0xBE, 0xBF, 0xC0, 0xC2, 0xC3, 0xDF,
                                       0xE0, 0xED, 0xEE, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    QRandomGenerator zufall(4711);
    for (int i = 0; i < 50000; ++i) {
        QByteArray bytes;
        const int laenge = zufall.bounded(1, 7);
        for (int k = 0; k < laenge; ++k)
            bytes.append(char(bausteine[zufall.bounded(int(sizeof bausteine))]));
        pruefe(bytes);
    }
}

TEST(XlsxText, AmountsAreMeasuredAsAGermanViewerShowsThem)
{
    Anzeigebreite breite;
    EXPECT_EQ(breite.vonZahl(61.5, XlsxStil::Waehrung), 7);    // "61,50 €"
    EXPECT_EQ(breite.vonZahl(1234.5, XlsxStil::Waehrung), 10); // "1.234,50 €"
    EXPECT_EQ(breite.vonZahl(1234.5, XlsxStil::Standard), 8);
    EXPECT_EQ(breite.vonZahl(-1234567.0, XlsxStil::Standard), 13); // "-1.234.567,00"
    // Asked again, the remembered length is the same.
    EXPECT_EQ(breite.vonZahl(1234.5, XlsxStil::Waehrung), 10);
    EXPECT_EQ(breite.von(XlsxZelle(XlsxFormel{QStringLiteral("=E12*G5"), 61.5}, XlsxStil::Waehrung)), 7);
    EXPECT_EQ(breite.von(XlsxZelle(QStringLiteral("Kilometersatz:"))), 14);
    EXPECT_EQ(breite.von(XlsxZelle(QDate(2024, 3, 31))), 8);
}

} // namespace
