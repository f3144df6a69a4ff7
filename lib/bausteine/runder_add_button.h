#pragma once

#include "app_global.h"

#include <QAbstractButton>

// The round button with a plus sign that floats in the lower right corner of a
// list and adds an entry. Enter, Return and Space press it.
class APP_EXPORT RunderAddButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit RunderAddButton(const QString& name, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {56, 56}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
