#pragma once

#include "app_global.h"

#include <QDialog>

// The licence page: the components on the left, the chosen one's licence on the right.
class APP_EXPORT LizenzDialog : public QDialog {
    Q_OBJECT
public:
    explicit LizenzDialog(QWidget* parent = nullptr);
};
