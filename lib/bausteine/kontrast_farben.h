#pragma once

#include "app_global.h"

#include <QColor>
#include <QList>
#include <QPalette>

// Colours that must stand out from the window and the input background by a
// known contrast ratio, in the light and the dark theme alike.
class APP_EXPORT KontrastFarben {
public:
    static bool istDunkel(const QPalette& palette);
    // Outlines of inputs, check boxes and bubbles: at least 3:1.
    static QColor rahmen(const QPalette& palette);
    // The keyboard focus ring: the highlight colour, made lesbar() against
    // window, input and button background. 3:1 is the least a ring needs;
    // the margin keeps it clear of the line on every screen.
    static QColor fokus(const QPalette& palette);
    static constexpr qreal fokusMindestens = 3.5;
    // The WCAG contrast ratio of two opaque colours, 1 to 21.
    static qreal verhaeltnis(const QColor& a, const QColor& b);
    // The colour as text on the background: unchanged when it reaches
    // mindestens already, otherwise mixed towards white on a dark background
    // (black on a light one) just far enough that it does.
    static QColor lesbar(const QColor& farbe, const QColor& hintergrund, qreal mindestens = 4.5);
    // The same against every one of several backgrounds of one theme (mixed
    // towards white when the first is dark).
    static QColor lesbar(const QColor& farbe, const QList<QColor>& hintergruende, qreal mindestens);
    // What a colour with alpha looks like over an opaque background.
    static QColor ueber(const QColor& farbe, const QColor& hintergrund);
};
