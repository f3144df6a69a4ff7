#pragma once

#include "app_global.h"

#include <QString>

// Puts what was written on the disk before a rename makes it count, so that
// a power cut leaves either the old file or the whole new one.
namespace DateiSync {

// Throws Fehler when the disk refuses the file's data.
APP_EXPORT void datei(const QString& pfad);
// The folder's entry of a renamed file; some file systems cannot sync a
// folder, which is no failure: the file itself is on disk by then.
APP_EXPORT void ordner(const QString& ordner);

} // namespace DateiSync
