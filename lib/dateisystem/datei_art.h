#pragma once

#include "app_global.h"

#include <QString>

// What lies under a name, found without following a link and without opening
// it: opening a pipe waits for a writer that may never come, and a link may
// lead anywhere.
enum class DateiArt { Fehlt, Datei, Ordner, Verknuepfung, Pipe, Anderes };

// The platform's answer for one name; a name that cannot be looked at (no
// right to its folder) counts as Anderes, never as missing.
APP_EXPORT DateiArt dateiArtVon(const QString& pfad);

// "ein Ordner", "eine Pipe" …: what a sentence says the name holds instead of a file.
APP_EXPORT QString dateiArtText(DateiArt art);
