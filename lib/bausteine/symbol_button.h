#pragma once

#include "app_global.h"
#include "bausteine/symbole.h"

#include <QToolButton>

// A flat button that shows one drawn symbol, with a tool-tip and an accessible
// name of the same text. Enter and Return press it as Space does, and a focus
// ring shows where the keyboard is.
class APP_EXPORT SymbolButton : public QToolButton {
    Q_OBJECT
public:
    SymbolButton(Symbol symbol, const QString& name, QWidget* parent = nullptr);

    Symbol symbol() const { return m_symbol; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Symbol m_symbol;
};
