/*
 * Hands the URL to the desktop's handler through QDesktopServices and passes its result on.
 */
#include "plattform/desktop/desktop_url_launcher.h"

#include <QDesktopServices>

bool DesktopUrlLauncher::launch(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
