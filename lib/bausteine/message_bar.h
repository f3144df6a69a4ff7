#pragma once

#include "app_global.h"

#include <QFrame>

class QLabel;
class QTimer;

// The transient message at the bottom of the window: no button, it goes away
// by itself after a few seconds. A new message replaces the one shown.
class APP_EXPORT MessageBar : public QFrame {
    Q_OBJECT
public:
    explicit MessageBar(QWidget* parent);

    void zeige(const QString& message);
    void verbergen();
    QString text() const;
    // Keeps the bar at the bottom of its parent, as wide as the parent allows.
    void anordnen();

    static constexpr int anzeigeDauerMs = 4000;

private:
    QLabel* m_label;
    QTimer* m_timer;
};
