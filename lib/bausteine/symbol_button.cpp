/*
 * The style paints the bare button panel, Symbole::zeichne puts the picture on it in the palette's
 * button text colour, and the focus ring goes on top. That order matters, since each step covers
 * the one before.
 */
#include "bausteine/symbol_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

SymbolButton::SymbolButton(Symbol symbol, const QString& name, QWidget* parent)
    : QToolButton(parent)
    , m_symbol(symbol)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(name);
    setAccessibleName(name);
}

QSize SymbolButton::sizeHint() const
{
    return {36, 36};
}

void SymbolButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style would otherwise paint its own icon and text under the symbol.
    option.icon = QIcon();
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    // At the hinted 36×36 this margin leaves 24×24, so the symbol's grid is drawn at scale 1.
    const QRectF flaeche = QRectF(rect()).adjusted(6, 6, -6, -6);
    const QColor farbe =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    Symbole::zeichne(painter, m_symbol, flaeche, farbe);

    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // The 2 wide pen centred 1.5 inside the edge covers 0.5 to 2.5, so the ring is not cut
        // off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    }
}

void SymbolButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        // Without the base call the event stays accepted, so a surrounding dialog does not take
        // Enter for its default button.
        return;
    }
    QToolButton::keyPressEvent(event);
}
