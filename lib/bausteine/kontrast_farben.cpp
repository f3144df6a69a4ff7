/*
 * Measures the contrast between colours and mixes a colour towards white or black until it stands
 * out enough. leuchtdichte() feeds verhaeltnis(), with which lesbar() tests its candidates;
 * fokus() applies that to the palette's own colours. Measuring ignores alpha, so a translucent
 * colour has to go through ueber() first.
 */
#include "bausteine/kontrast_farben.h"

#include <cmath>

namespace {

qreal leuchtdichte(const QColor& farbe)
{
    // Undoes the sRGB curve, because luminance adds up in linear light; the weights sum to 1, so
    // black gives 0 and white 1.
    const auto kanal = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(farbe.redF()) + 0.7152 * kanal(farbe.greenF()) + 0.0722 * kanal(farbe.blueF());
}

} // namespace

bool KontrastFarben::istDunkel(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor KontrastFarben::rahmen(const QPalette& palette)
{
    return istDunkel(palette) ? QColor(0x8a8a8a) : QColor(0x767676);
}

QColor KontrastFarben::fokus(const QPalette& palette)
{
    return lesbar(
        palette.color(QPalette::Highlight),
        {palette.color(QPalette::Window), palette.color(QPalette::Base), palette.color(QPalette::Button)},
        fokusMindestens);
}

qreal KontrastFarben::verhaeltnis(const QColor& a, const QColor& b)
{
    const qreal la = leuchtdichte(a), lb = leuchtdichte(b);
    // White on black gives 1.05 / 0.05 = 21, equal colours 1, in either order.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor KontrastFarben::lesbar(const QColor& farbe, const QColor& hintergrund, qreal mindestens)
{
    return lesbar(farbe, QList<QColor>{hintergrund}, mindestens);
}

QColor KontrastFarben::lesbar(const QColor& farbe, const QList<QColor>& hintergruende, qreal mindestens)
{
    const auto reicht = [&](const QColor& c) {
        for (const QColor& hintergrund : hintergruende)
            if (verhaeltnis(c, hintergrund) < mindestens)
                return false;
        return true;
    };
    // At a luminance of 0.18 both extremes contrast about equally: white 1.05 / 0.23 = 4.57, black
    // 0.23 / 0.05 = 4.6.
    const QColor ziel = !hintergruende.isEmpty() && leuchtdichte(hintergruende.first()) < 0.18
                            ? QColor(Qt::white)
                            : QColor(Qt::black);
    QColor gemischt = farbe;
    // Ten steps are finer than the eye can tell apart and always end at the
    // extreme, which has the most contrast there is.
    for (int schritt = 1; schritt <= 10 && !reicht(gemischt); ++schritt) {
        const qreal t = schritt / 10.0;
        // Mixes from the original colour, not the previous step, so the steps stay even. The
        // result is opaque, whatever alpha farbe had.
        gemischt = QColor::fromRgbF(float(farbe.redF() + (ziel.redF() - farbe.redF()) * t),
                                    float(farbe.greenF() + (ziel.greenF() - farbe.greenF()) * t),
                                    float(farbe.blueF() + (ziel.blueF() - farbe.blueF()) * t));
    }
    return gemischt;
}

QColor KontrastFarben::ueber(const QColor& farbe, const QColor& hintergrund)
{
    const qreal a = farbe.alphaF();
    return QColor::fromRgbF(float(farbe.redF() * a + hintergrund.redF() * (1 - a)),
                            float(farbe.greenF() * a + hintergrund.greenF() * (1 - a)),
                            float(farbe.blueF() * a + hintergrund.blueF() * (1 - a)));
}
