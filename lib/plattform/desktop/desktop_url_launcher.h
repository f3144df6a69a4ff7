/*
 * Declares the UrlLauncher for hosts that run on a desktop.
 */
#pragma once

#include "app_global.h"
#include "plattform/url_launcher.h"

class APP_EXPORT DesktopUrlLauncher : public UrlLauncher {
public:
    bool launch(const QUrl& url) override;
};
