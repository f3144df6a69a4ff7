#pragma once

#include "app_global.h"

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where the main window opens: centred on the screen it starts on, wholly
// within that screen's available area with its title bar, at most the size
// laid down for it, and at least 800×600 where the screen has the room. At
// 200 % on a 1920×1080 screen the laid-down 1100×780 would be 2200×1560
// pixels: the window's lower part, "Speichern" with it, out of reach.
class APP_EXPORT FensterPlatz {
public:
    static constexpr QSize mindestGroesse{800, 600};

    // The inner rectangle (without the frame) for a window of the wanted
    // size in the available area, whose frame adds rand.
    static QRect innen(const QSize& gewuenscht, const QRect& verfuegbar, const QMargins& rand);
    // The smallest inner size: 800×600, or less where the screen is smaller.
    static QSize minimum(const QRect& verfuegbar, const QMargins& rand);

    // The screen the window starts on.
    static QScreen* bildschirm(const QWidget* fenster);

    // Sizes and places the window, before it is shown, on its screen; its
    // current size is the wanted one. Once shown, the real frame is
    // measured and the window moved inside the screen where the guess was short.
    static void einpassen(QWidget* fenster);
};
