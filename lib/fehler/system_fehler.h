#pragma once

#include "app_global.h"

#include <QString>

// A failed system call on a file as the user can act on it: a full disk, a
// write-protected place, a missing folder, or else a failed write. The call's
// own words and the step that failed go into the detail.
[[noreturn]] APP_EXPORT void wirfSystemFehler(int fehlerNr, const QString& pfad, const QString& schritt);
