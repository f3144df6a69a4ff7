/*
 * Paints one symbol over the whole widget in the palette's text colour, read at paint time.
 */
#include "bausteine/symbol_bild.h"

#include <QPainter>

SymbolBild::SymbolBild(Symbol symbol, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
{
    setFixedSize(24, 24);
    setFocusPolicy(Qt::NoFocus);
}

void SymbolBild::setSymbol(Symbol symbol)
{
    m_symbol = symbol;
    update();
}

void SymbolBild::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor farbe = palette().color(QPalette::WindowText);
    // Partly transparent, so the symbol looks paler than text in the same colour.
    farbe.setAlphaF(0.7f);
    Symbole::zeichne(painter, m_symbol, QRectF(rect()), farbe);
}
