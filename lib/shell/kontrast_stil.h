#pragma once

#include "app_global.h"

#include <QProxyStyle>

// Fusion draws the frames of inputs and check boxes only a shade darker than
// the window (about 2:1), and its focus frame is faint. This style draws those
// outlines in KontrastFarben::rahmen (3:1 and more against window and input
// background, light and dark) and marks the keyboard focus with a ring of
// 2 px in KontrastFarben::fokus on every control, from the moment it has the
// focus (Qt's styles wait for the first Tab), multi-line fields included.
class APP_EXPORT KontrastStil : public QProxyStyle {
    Q_OBJECT
public:
    KontrastStil();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    static bool istDunkel(const QPalette& palette);
};
