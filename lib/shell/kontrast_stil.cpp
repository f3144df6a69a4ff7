#include "shell/kontrast_stil.h"

#include "bausteine/kontrast_farben.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

QColor umrissFarbe(const QStyleOption* option)
{
    if (!(option->state & QStyle::State_Enabled))
        return option->palette.color(QPalette::Disabled, QPalette::WindowText);
    if (option->state & QStyle::State_HasFocus)
        return option->palette.color(QPalette::Highlight);
    return KontrastFarben::rahmen(option->palette);
}

void umriss(QPainter* painter, const QRectF& rect, const QColor& farbe, qreal breite, qreal radius)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(farbe, breite));
    painter->setBrush(Qt::NoBrush);
    const qreal h = breite / 2;
    painter->drawRoundedRect(rect.adjusted(h, h, -h, -h), radius, radius);
    painter->restore();
}

} // namespace

KontrastStil::KontrastStil()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

bool KontrastStil::istDunkel(const QPalette& palette)
{
    return KontrastFarben::istDunkel(palette);
}

void KontrastStil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        // A clear ring, not Fusion's faint frame.
        umriss(painter, QRectF(option->rect).adjusted(-1, -1, 1, 1),
               option->palette.color(QPalette::Highlight), 2, 3);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool textFeld = element == PE_Frame && qobject_cast<const QAbstractScrollArea*>(widget) &&
                          widget->focusPolicy() != Qt::NoFocus;
    const QRectF r(option->rect);
    switch (element) {
    case PE_FrameLineEdit:
        umriss(painter, r, umrissFarbe(option), option->state & State_HasFocus ? 2 : 1, 2);
        break;
    case PE_IndicatorCheckBox:
        // With the focus the box itself becomes the ring: a check box without
        // text (on the cards) has no room around its box for one.
        umriss(painter, r, umrissFarbe(option), option->state & State_HasFocus ? 2 : 1, 2);
        break;
    case PE_IndicatorRadioButton:
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(umrissFarbe(option), option->state & State_HasFocus ? 2 : 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
        painter->restore();
        break;
    default:
        if (textFeld)
            umriss(painter, r, umrissFarbe(option), option->state & State_HasFocus ? 2 : 1, 2);
        break;
    }
}

void KontrastStil::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox)
        umriss(painter, QRectF(option->rect), umrissFarbe(option), option->state & State_HasFocus ? 2 : 1, 3);
}
