/*
 * Paints a round floating button by hand and lets the Enter keys press it. The colours and the
 * down, hover and focus states are read on each paint, so nothing here has to be kept in step with
 * a theme.
 */
#include "bausteine/runder_add_button.h"

#include "bausteine/symbole.h"

#include <QKeyEvent>
#include <QPainter>

RunderAddButton::RunderAddButton(const QString& name, QWidget* parent)
    : QAbstractButton(parent)
{
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint on enter and leave, which the lighter hover colour needs.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setToolTip(name);
    setAccessibleName(name);
}

void RunderAddButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margin leaves room for shadow and focus ring: of 56 pixels the circle takes 4 to 52, and
    // the shadow, shifted by 2, ends at 54.
    const QRectF kreis = QRectF(rect()).adjusted(4, 4, -4, -4);

    // A soft shadow lifts the button above the cards it floats over.
    QColor schatten = palette().color(QPalette::Shadow);
    schatten.setAlphaF(0.25f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(schatten);
    painter.drawEllipse(kreis.translated(0, 2));

    QColor grund = palette().color(QPalette::Highlight);
    if (isDown())
        grund = grund.darker(120);
    else if (underMouse())
        grund = grund.lighter(110);
    painter.setBrush(grund);
    painter.drawEllipse(kreis);

    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    const QRectF symbol(kreis.center() - QPointF(12, 12), QSizeF(24, 24));
    Symbole::zeichne(painter, Symbol::Plus, symbol, palette().color(QPalette::HighlightedText));
}

void RunderAddButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Returning without the base class keeps the key from also reaching a dialog's default
        // button.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
