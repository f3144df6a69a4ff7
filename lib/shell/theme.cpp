/*
 * Supplies the light and dark palettes, a font to go with the mode, and the steps between two
 * palettes. hell() is built once and then shared, while dunkel() is put together on each call.
 * mischen() works on any two palettes and keeps no state, so a gradual change can call it
 * repeatedly with a growing t.
 */
#include "shell/theme.h"

#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

QPalette Theme::hell()
{
    // The style object exists only to supply its standard palette; p is a value of its own and
    // outlives it. Disabled placeholder text keeps Fusion's colour, as the loop covers only the
    // other two groups.
    static const QPalette palette = [] {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QPalette p = fusion->standardPalette();
        delete fusion;
        p.setColor(QPalette::Link, QColor(0x1565c0));
        // Counters, hints and footers are small: Fusion's half-transparent
        // placeholder grey gives under 4:1, this one 5:1 on the window.
        for (auto gruppe : {QPalette::Active, QPalette::Inactive})
            p.setColor(gruppe, QPalette::PlaceholderText, QColor(0x666666));
        return p;
    }();
    return palette;
}

QPalette Theme::dunkel()
{
    QPalette p;
    const QColor fenster(0x2b2b2b), basis(0x1f1f1f), text(0xececec), knopf(0x3a3a3a);
    // gedimmt is for disabled controls; small grey texts need the lighter
    // grau to reach 4.5:1 on the window.
    const QColor gedimmt(0x8a8a8a), grau(0x9e9e9e), akzent(0x5c9ded);
    // setColor() without a group sets the role for all three groups. The Disabled entries at the
    // end must therefore come after these lines, or they would be overwritten.
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, basis);
    p.setColor(QPalette::AlternateBase, QColor(0x262626));
    p.setColor(QPalette::ToolTipBase, QColor(0x3c3c3c));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, grau);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, knopf);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xff6e6e));
    p.setColor(QPalette::Light, QColor(0x4a4a4a));
    p.setColor(QPalette::Midlight, QColor(0x404040));
    p.setColor(QPalette::Mid, QColor(0x303030));
    p.setColor(QPalette::Dark, QColor(0x181818));
    p.setColor(QPalette::Shadow, QColor(0x0a0a0a));
    p.setColor(QPalette::Highlight, akzent);
    p.setColor(QPalette::HighlightedText, QColor(0x0b0b0b));
    p.setColor(QPalette::Link, QColor(0x82b1ff));
    p.setColor(QPalette::LinkVisited, QColor(0xb39ddb));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, gedimmt);
    // Disabled input fields take the window's colour and so lose their darker background.
    p.setColor(QPalette::Disabled, QPalette::Base, fenster);
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x333333));
    return p;
}

QFont Theme::schrift(bool dunkel, const QFont& basis)
{
    // Size, weight and the rest come from basis; only the family may change, and only in dark mode
    // with that family installed.
    QFont font = basis;
    if (dunkel && QFontDatabase::families().contains(QStringLiteral("osvar")))
        font.setFamily(QStringLiteral("osvar"));
    return font;
}

QPalette Theme::mischen(const QPalette& von, const QPalette& nach, qreal t)
{
    // Only a starting value: the loops below set each group and role anew.
    QPalette ergebnis = nach;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto gruppe = static_cast<QPalette::ColorGroup>(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto rolle = static_cast<QPalette::ColorRole>(r);
            // Each channel moves in a straight line: t = 0 gives von, t = 1 gives nach. For the
            // link colours of the two palettes, red goes from 21 to 130, so t = 0.5 gives 21 + 109
            // * 0.5 = 75.5 before rounding. Outside 0 to 1 the result would run past both ends.
            const QColor a = von.color(gruppe, rolle), b = nach.color(gruppe, rolle);
            ergebnis.setColor(gruppe, rolle,
                              QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                               float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                               float(a.blueF() + (b.blueF() - a.blueF()) * t),
                                               float(a.alphaF() + (b.alphaF() - a.alphaF()) * t)));
        }
    }
    return ergebnis;
}
