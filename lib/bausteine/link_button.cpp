/*
 * Paints a push button as underlined text without the style's own button drawing. Size hint and
 * painting share linkFont(), so the text is measured as it is drawn.
 */
#include "bausteine/link_button.h"

#include <QPainter>

LinkButton::LinkButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
}

QFont LinkButton::linkFont() const
{
    QFont f = font();
    f.setUnderline(true);
    return f;
}

QSize LinkButton::sizeHint() const
{
    const QFontMetrics metrics(linkFont());
    // The 6 extra pixels of width are the 3 left free on each side in paintEvent().
    return QSize(metrics.horizontalAdvance(text()) + 6, metrics.height() + 6);
}

void LinkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(linkFont());
    const QColor farbe = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Link);
    painter.setPen(farbe);
    painter.drawText(rect().adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(farbe, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
