#include "bausteine/entgeltgruppe_stil.h"
#include "shell/theme.h"

#include <gtest/gtest.h>

namespace {

// WCAG contrast of two opaque colours.
double kontrast(const QColor& a, const QColor& b)
{
    const auto kanal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto hell = [&](const QColor& c) {
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double x = hell(a), y = hell(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

struct Gruppe {
    const char* gruppe;
    QRgb farbe;
};

const Gruppe gruppen[] = {
    {"A", 0x9C27B0}, {"B", 0xFF9800}, {"C", 0x4CAF50}, {"D", 0x795548},
    {"I", 0xFFC107}, {"M", 0xF44336}, {"U", 0x7C4DFF}, {"V", 0x00BCD4},
};

TEST(EntgeltgruppeStil, AchtGruppenHabenIhreFarbe)
{
    for (const Gruppe& g : gruppen) {
        const std::optional<QColor> farbe = setEntgeltgruppeStyle(g.gruppe, Theme::hell());
        ASSERT_TRUE(farbe) << g.gruppe;
        EXPECT_EQ(farbe->rgba(), qRgba(qRed(g.farbe), qGreen(g.farbe), qBlue(g.farbe), 255)) << g.gruppe;
        EXPECT_EQ(EntgeltgruppeStil::farbe(g.gruppe), farbe) << g.gruppe;
    }
}

TEST(EntgeltgruppeStil, JederAndereTextBleibtOhneFarbe)
{
    // Only the whole text counts, and only in upper case.
    for (const char* text : {"a", "X", "", "AB", " A", "A ", "d", "Ä", "1"}) {
        EXPECT_FALSE(setEntgeltgruppeStyle(QString::fromUtf8(text), Theme::hell())) << text;
        EXPECT_FALSE(setEntgeltgruppeStyle(QString::fromUtf8(text), Theme::dunkel())) << text;
    }
}

TEST(EntgeltgruppeStil, AufDunklemGrundEinHellererTonDerselbenFarbe)
{
    const QColor grund = Theme::dunkel().color(QPalette::Base);
    ASSERT_TRUE(EntgeltgruppeStil::istDunkel(Theme::dunkel()));
    ASSERT_FALSE(EntgeltgruppeStil::istDunkel(Theme::hell()));
    for (const Gruppe& g : gruppen) {
        const QColor eigen = QColor::fromRgb(g.farbe);
        const QColor dunkel = *setEntgeltgruppeStyle(g.gruppe, Theme::dunkel());
        EXPECT_GE(kontrast(dunkel, grund), 4.5) << g.gruppe << " must stay readable";
        EXPECT_GT(dunkel.lightnessF(), eigen.lightnessF()) << g.gruppe;
        // Same colour family: the hue moves by a few degrees at most.
        const int abstand = std::abs(dunkel.hslHue() - eigen.hslHue());
        EXPECT_LE(std::min(abstand, 360 - abstand), 12) << g.gruppe;
    }
}

} // namespace
