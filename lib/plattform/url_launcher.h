#pragma once

#include "app_global.h"

#include <QUrl>

// Opens mailto addresses in the mail program and web addresses in the browser.
class APP_EXPORT UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool launch(const QUrl& url) = 0;
};
