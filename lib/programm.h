#pragma once

#include "app_global.h"

#include <QString>

// What this build of the program is: its name, version and identity on the
// desktop, as the build configured them.
class APP_EXPORT Programm {
public:
    static QString name();        // "Tavik-Dienste"
    static QString version();     // the project's version, "1.1.0"
    static QString versionText(); // as the screens show it, "1.1.0 Beta"
    // Name and version in one: what a PDF names as its creator and what
    // --version prints.
    static QString kennung();
    // The reverse-DNS id of the desktop entry, metainfo and icon.
    static QString appId();
    static QString rechtlicherHinweis();
};
