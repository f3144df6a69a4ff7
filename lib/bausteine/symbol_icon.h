#pragma once

#include "app_global.h"
#include "bausteine/symbole.h"

#include <QIconEngine>

// One of our drawn symbols as a QIcon, for places that take icons (menu
// entries, list items). It is drawn when shown, in the text colour of the
// application's palette at that moment, so it follows a theme switch; the
// disabled form takes the palette's disabled text colour, the selected form
// that of highlighted text.
class APP_EXPORT SymbolIcon : public QIconEngine {
public:
    explicit SymbolIcon(Symbol symbol);

    static QIcon icon(Symbol symbol);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    Symbol m_symbol;
};
