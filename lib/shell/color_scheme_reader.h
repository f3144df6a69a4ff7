#pragma once

#include "app_global.h"

#include <QObject>

// Reads the desktop's light/dark preference from the freedesktop settings
// portal (org.freedesktop.appearance color-scheme) and reports changes.
// Without a portal the desktop counts as light.
class APP_EXPORT ColorSchemeReader : public QObject {
    Q_OBJECT
public:
    explicit ColorSchemeReader(QObject* parent = nullptr);

    // Starts asking the portal in a thread of its own, so that start-up does
    // not wait for the session bus; the next reader takes the answer over.
    // Needs the application object.
    static void vorausLesen();

    bool istDunkel() const { return m_dunkel; }

    // The portal's value: 1 means prefer dark; 0 (no preference) and 2 (prefer light) mean light.
    static bool bedeutetDunkel(uint portalWert) { return portalWert == 1; }

signals:
    void geaendert(bool dunkel);

private slots:
    void settingChanged(const QString& group, const QString& key, const class QDBusVariant& value);

private:
    bool m_dunkel = false;
};
