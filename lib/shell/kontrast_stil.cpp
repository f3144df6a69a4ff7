#include "shell/kontrast_stil.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

KontrastStil::KontrastStil()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

bool KontrastStil::istDunkel(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 110;
}

void KontrastStil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (!istDunkel(option->palette))
        return;
    const bool rahmen =
        element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton || element == PE_FrameLineEdit;
    if (!rahmen)
        return;
    const bool fokus = option->state & State_HasFocus;
    QColor farbe = fokus ? option->palette.color(QPalette::Highlight) : QColor(0x6e6e6e);
    if (!(option->state & State_Enabled))
        farbe = QColor(0x4a4a4a);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(farbe, 1));
    painter->setBrush(Qt::NoBrush);
    const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton)
        painter->drawEllipse(r.adjusted(1, 1, -1, -1));
    else
        painter->drawRoundedRect(r, 2, 2);
    painter->restore();
}
