#pragma once

#include "app_global.h"
#include "shell/seite.h"

// The home screen at the bottom of the stack.
class APP_EXPORT AlleDiensteSeite : public Seite {
    Q_OBJECT
public:
    explicit AlleDiensteSeite(QWidget* parent = nullptr);
};
