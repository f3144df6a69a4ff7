#include "bausteine/entgeltgruppe_stil.h"

namespace {

struct GruppenFarbe {
    QChar gruppe;
    QRgb hell;   // the group's own colour
    QRgb dunkel; // the same hue, lighter, for a dark background
};

// Light: the colours the groups have always had. Dark: the lighter shades of
// the same colour families, each at least 4.5:1 against the dark base.
constexpr GruppenFarbe gruppenFarben[] = {
    {QChar('A'), 0x9C27B0, 0xCE93D8}, // purple
    {QChar('B'), 0xFF9800, 0xFFB74D}, // orange
    {QChar('C'), 0x4CAF50, 0x81C784}, // green
    {QChar('D'), 0x795548, 0xBCAAA4}, // brown
    {QChar('I'), 0xFFC107, 0xFFD54F}, // amber
    {QChar('M'), 0xF44336, 0xEF9A9A}, // red
    {QChar('U'), 0x7C4DFF, 0xB388FF}, // deep purple accent
    {QChar('V'), 0x00BCD4, 0x4DD0E1}, // cyan
};

const GruppenFarbe* finde(const QString& gruppe)
{
    // The whole text is compared: "a", "AB" or " A" have no colour.
    if (gruppe.size() != 1)
        return nullptr;
    for (const GruppenFarbe& eintrag : gruppenFarben)
        if (eintrag.gruppe == gruppe.front())
            return &eintrag;
    return nullptr;
}

} // namespace

std::optional<QColor> EntgeltgruppeStil::farbe(const QString& gruppe)
{
    const GruppenFarbe* eintrag = finde(gruppe);
    if (!eintrag)
        return std::nullopt;
    return QColor::fromRgb(eintrag->hell);
}

std::optional<QColor> EntgeltgruppeStil::farbe(const QString& gruppe, const QPalette& palette)
{
    const GruppenFarbe* eintrag = finde(gruppe);
    if (!eintrag)
        return std::nullopt;
    return QColor::fromRgb(istDunkel(palette) ? eintrag->dunkel : eintrag->hell);
}

bool EntgeltgruppeStil::istDunkel(const QPalette& palette)
{
    // The items are drawn on the base colour (lists, drop-down popups).
    return palette.color(QPalette::Base).lightnessF() < 0.5;
}

std::optional<QColor> setEntgeltgruppeStyle(const QString& gruppe, const QPalette& palette)
{
    return EntgeltgruppeStil::farbe(gruppe, palette);
}
