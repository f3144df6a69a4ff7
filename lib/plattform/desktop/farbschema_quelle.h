#pragma once

#include "app_global.h"

#include <QObject>
#include <functional>

// Where the desktop keeps its light/dark preference: the freedesktop
// settings portal (org.freedesktop.appearance color-scheme) on Linux, the
// registry value Qt itself reads (AppsUseLightTheme) on Windows.
namespace FarbschemaQuelle {

struct Antwort {
    bool erreichbar = false; // whether changes can be followed at all
    bool dunkel = false;
};

// Asks once; may wait briefly (half a second at most) for the desktop, and
// may run on any thread. Without an answer the desktop counts as light.
APP_EXPORT Antwort fragen();

// Calls beiWechsel with the new preference whenever the desktop reports a
// change, for as long as empfaenger lives.
APP_EXPORT void beobachten(QObject* empfaenger, std::function<void(bool dunkel)> beiWechsel);

// The portal's value: 1 means prefer dark; 0 (no preference) and 2 (prefer light) mean light.
inline bool portalWertIstDunkel(uint portalWert)
{
    return portalWert == 1;
}

} // namespace FarbschemaQuelle
