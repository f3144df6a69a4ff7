#pragma once

#include "app_global.h"

#include <QProxyStyle>

// Fusion draws the frames of inputs and check boxes a shade darker than the
// window, which disappears on a dark background. On a dark palette this style
// adds a visible outline; on a light one it changes nothing.
class APP_EXPORT KontrastStil : public QProxyStyle {
    Q_OBJECT
public:
    KontrastStil();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    static bool istDunkel(const QPalette& palette);
};
