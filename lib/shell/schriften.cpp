#include "shell/schriften.h"

#include "plattform/assets.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <future>

namespace {

void lade(const QString& asset, const QString& name)
{
    const int id = QFontDatabase::addApplicationFont(Assets::resourcePath(asset));
    const QStringList familien = QFontDatabase::applicationFontFamilies(id);
    if (familien.isEmpty()) {
        qWarning("font %s could not be loaded", qPrintable(asset));
        return;
    }
    QFont::insertSubstitution(name, familien.first());
}

// Reading the configuration and the cache of every installed font takes
// fontconfig longer than anything else before the first frame.
std::future<void>& vorbereitung()
{
    static std::future<void> laeuft;
    return laeuft;
}

} // namespace

void Schriften::vorbereiten()
{
    if (!vorbereitung().valid())
        vorbereitung() = std::async(std::launch::async, [] { FcInit(); });
}

void Schriften::registrieren()
{
    static bool geladen = false;
    if (geladen)
        return;
    geladen = true;
    if (vorbereitung().valid())
        vorbereitung().wait();
    lade(QStringLiteral("assets/fonts/Lobster-Regular.ttf"), hungryFood);
    lade(QStringLiteral("assets/fonts/RobotoMono-Regular.ttf"), robotoMono);
}
