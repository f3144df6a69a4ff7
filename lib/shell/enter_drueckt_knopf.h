#pragma once

#include "app_global.h"

#include <QObject>

// Enter and Return press the focused button, as Space does: outside a dialog
// Qt's buttons take only Space, and a keyboard user expects either.
class APP_EXPORT EnterDruecktKnopf : public QObject {
    Q_OBJECT
public:
    // Once per application; later calls do nothing.
    static void einrichten();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
