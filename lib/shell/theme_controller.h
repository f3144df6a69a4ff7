#pragma once

#include "app_global.h"

#include <QFont>
#include <QObject>
#include <QPalette>

class QVariantAnimation;

// Applies the light or dark theme to the whole application and, when the
// desktop switches, blends over to the other one in 200 ms.
class APP_EXPORT ThemeController : public QObject {
    Q_OBJECT
public:
    explicit ThemeController(QObject* parent = nullptr);

    static constexpr int uebergangMs = 200;

    bool istDunkel() const { return m_dunkel; }
    // Sets the theme at once, without a transition (start-up).
    void setzeSofort(bool dunkel);
    // Blends from the current theme to the requested one.
    void wechsle(bool dunkel);

signals:
    void themeGewechselt(bool dunkel);

private:
    void anwenden(const QPalette& palette);
    bool m_dunkel = false;
    QFont m_basisSchrift;
    QPalette m_aktuell;
    QVariantAnimation* m_animation;
};
