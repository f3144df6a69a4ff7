/*
 * Checks that setEntgeltgruppeStyle gives eight one-letter groups their colour and returns an
 * empty optional for other texts, such as lower case or a leading blank.
 */
#include "bausteine/entgeltgruppe_stil.h"

#include <gtest/gtest.h>

TEST(EntgeltgruppeStil, JedeGruppeHatIhreFarbe)
{
    const struct {
        const char* gruppe;
        QRgb farbe;
    } faelle[] = {{"A", 0x9C27B0}, {"B", 0xFF9800}, {"C", 0x4CAF50}, {"D", 0x795548},
                  {"I", 0xFFC107}, {"M", 0xF44336}, {"U", 0x7C4DFF}, {"V", 0x00BCD4}};
    for (const auto& fall : faelle) {
        const std::optional<QColor> farbe = setEntgeltgruppeStyle(QString::fromLatin1(fall.gruppe));
        ASSERT_TRUE(farbe.has_value()) << fall.gruppe;
        // The table leaves alpha at 0; 255 is put in here, so a colour that is not fully opaque
        // fails too.
        EXPECT_EQ(farbe->rgba(), qRgba(qRed(fall.farbe), qGreen(fall.farbe), qBlue(fall.farbe), 255))
            << fall.gruppe;
    }
}

TEST(EntgeltgruppeStil, AndereTexteBleibenOhneFarbe)
{
    for (const char* gruppe : {"a", "X", "", "AB", " A", "d"})
        EXPECT_FALSE(setEntgeltgruppeStyle(QString::fromLatin1(gruppe)).has_value()) << '"' << gruppe << '"';
}
