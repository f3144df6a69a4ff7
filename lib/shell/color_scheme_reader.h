#pragma once

#include "app_global.h"
#include "plattform/desktop/farbschema_quelle.h"

#include <QObject>

// The desktop's light/dark preference (FarbschemaQuelle: the settings portal
// on Linux, the registry on Windows) and its changes. Without an answer the
// desktop counts as light.
class APP_EXPORT ColorSchemeReader : public QObject {
    Q_OBJECT
public:
    explicit ColorSchemeReader(QObject* parent = nullptr);

    // Starts asking the desktop in a thread of its own, so that start-up
    // does not wait for the session bus; the next reader takes the answer over.
    // Needs the application object.
    static void vorausLesen();

    bool istDunkel() const { return m_dunkel; }

    // The portal's value: 1 means prefer dark; 0 (no preference) and 2 (prefer light) mean light.
    static bool bedeutetDunkel(uint portalWert) { return FarbschemaQuelle::portalWertIstDunkel(portalWert); }

signals:
    void geaendert(bool dunkel);

private:
    bool m_dunkel = false;
};
