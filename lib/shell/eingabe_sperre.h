#pragma once

#include "app_global.h"

#include <QObject>

// Holds back every key, click and wheel turn of the program while it lives,
// so that nothing the user starts can write before start-up has finished
// checking the database. The window keeps painting.
class APP_EXPORT EingabeSperre : public QObject {
    Q_OBJECT
public:
    explicit EingabeSperre(QObject* parent = nullptr);
    ~EingabeSperre() override;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
};
