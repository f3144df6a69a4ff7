#pragma once

#include "app_global.h"

#include <QPushButton>

// A button that looks like a link: underlined text in the palette's link colour.
// It paints from the current palette, so it follows a theme switch at run time.
class APP_EXPORT LinkButton : public QPushButton {
    Q_OBJECT
public:
    explicit LinkButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont linkFont() const;
};
