/*
 * Makes the shipped fonts available under the names the screens use. vorbereiten() can start the
 * fontconfig work early; registrieren() takes up that work before it loads the files and enters
 * each file's real family as the substitute.
 */
#include "shell/schriften.h"

#include "plattform/assets.h"
#include "shell/vorausarbeit.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace {

void lade(const QString& asset, const QString& name)
{
    // A failed load gives the id -1, whose family list is empty, so the test below catches it too.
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
Vorausarbeit<void>& fontconfig()
{
    static Vorausarbeit<void> arbeit([] { FcInit(); });
    return arbeit;
}

} // namespace

void Schriften::vorbereiten()
{
    fontconfig().beginnen();
}

void Schriften::registrieren()
{
    static bool geladen = false;
    if (geladen)
        return;
    // Set before loading, so a file that failed is not tried again.
    geladen = true;
    fontconfig().nehmen();
    lade(QStringLiteral("assets/fonts/Lobster-Regular.ttf"), hungryFood);
    lade(QStringLiteral("assets/fonts/RobotoMono-Regular.ttf"), robotoMono);
}
