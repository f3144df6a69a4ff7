/*
 * Keeps only the symbol and renders on request. Both pixmap calls end in paint, which reads the
 * application palette anew each time, so no colour is stored here that a theme switch could
 * outdate.
 */
#include "bausteine/symbol_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

SymbolIcon::SymbolIcon(Symbol symbol)
    : m_symbol(symbol)
{
}

QIcon SymbolIcon::icon(Symbol symbol)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new SymbolIcon(symbol));
}

void SymbolIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State)
{
    const QPalette palette = QGuiApplication::palette();
    QColor farbe = palette.color(QPalette::Active, QPalette::WindowText);
    if (mode == QIcon::Disabled)
        farbe = palette.color(QPalette::Disabled, QPalette::WindowText);
    else if (mode == QIcon::Selected)
        farbe = palette.color(QPalette::Active, QPalette::HighlightedText);
    // Centres the largest square: a 40×24 rect gives side 24, moved right by 8. Symbole::zeichne
    // would otherwise start at the left edge.
    const int seite = std::min(rect.width(), rect.height());
    const QRectF quadrat(rect.x() + (rect.width() - seite) / 2.0, rect.y() + (rect.height() - seite) / 2.0,
                         seite, seite);
    Symbole::zeichne(*painter, m_symbol, quadrat, farbe);
}

QPixmap SymbolIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap SymbolIcon::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // With the ratio set, painting is in logical units: 16×16 at scale 2 makes a bitmap of 32×32
    // pixels, while paint still gets 16×16.
    QPixmap bild(size * scale);
    bild.setDevicePixelRatio(scale);
    // A new pixmap holds undefined pixels until it is filled.
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return bild;
}

QIconEngine* SymbolIcon::clone() const
{
    return new SymbolIcon(m_symbol);
}

QString SymbolIcon::key() const
{
    return QStringLiteral("SymbolIcon");
}
