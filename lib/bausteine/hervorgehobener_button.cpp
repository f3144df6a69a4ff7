#include "bausteine/hervorgehobener_button.h"

#include <QPainter>

HervorgehobenerButton::HervorgehobenerButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setAutoDefault(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    QFont font = this->font();
    font.setBold(true);
    setFont(font);
}

void HervorgehobenerButton::paintEvent(QPaintEvent*)
{
    // Flat in the accent colour; the colours come from the palette at paint
    // time, so a theme switch needs no palette of its own.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF flaeche = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (!isEnabled()) {
        // Unavailable, it must not look like the one thing to press: a plain
        // button's colours, greyed as the style greys any other.
        painter.setPen(QPen(palette().color(QPalette::Disabled, QPalette::Mid), 1));
        painter.setBrush(palette().color(QPalette::Disabled, QPalette::Button));
        painter.drawRoundedRect(flaeche, 5, 5);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    const bool dunkel = palette().color(QPalette::Window).lightness() < 128;
    QColor grund = palette().color(QPalette::Highlight);
    if (!dunkel)
        grund = grund.darker(115); // white text needs a deeper blue to stay readable
    if (isDown())
        grund = grund.darker(115);
    else if (underMouse())
        grund = grund.lighter(108);
    painter.setPen(Qt::NoPen);
    painter.setBrush(grund);
    painter.drawRoundedRect(flaeche, 5, 5);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1));
        painter.drawRoundedRect(flaeche.adjusted(2, 2, -2, -2), 4, 4);
    }
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
