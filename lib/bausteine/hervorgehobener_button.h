#pragma once

#include "app_global.h"

#include <QPushButton>

// The main action of a form, drawn in the theme's accent colour. Enter and
// Return press it when it has the focus.
class APP_EXPORT HervorgehobenerButton : public QPushButton {
    Q_OBJECT
public:
    explicit HervorgehobenerButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
