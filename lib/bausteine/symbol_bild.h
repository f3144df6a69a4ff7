#pragma once

#include "app_global.h"
#include "bausteine/symbole.h"

#include <QWidget>

// A symbol in front of a form field; only a picture, never focused.
class APP_EXPORT SymbolBild : public QWidget {
    Q_OBJECT
public:
    explicit SymbolBild(Symbol symbol, QWidget* parent = nullptr);

    Symbol symbol() const { return m_symbol; }
    void setSymbol(Symbol symbol);
    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol m_symbol;
};
