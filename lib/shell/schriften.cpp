/*
 * Loads the shipped fonts and leads the program's family names to the families found in the files,
 * after taking over the font system reading that vorbereiten() may have begun.
 */
#include "shell/schriften.h"

#include "plattform/assets.h"
#include "plattform/desktop/schrift_system.h"
#include "shell/vorausarbeit.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

void lade(const QString& asset, const QString& name)
{
    // A failed load gives the id -1, for which Qt returns no families, so the one check below
    // covers both.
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
Vorausarbeit<void>& schriftSystem()
{
    // Created on first use and shared, so that registrieren() takes the very work vorbereiten()
    // began.
    static Vorausarbeit<void> arbeit(SchriftSystem::einlesen);
    return arbeit;
}

} // namespace

void Schriften::vorbereiten()
{
    schriftSystem().beginnen();
}

void Schriften::registrieren()
{
    static bool geladen = false;
    if (geladen)
        return;
    geladen = true;
    schriftSystem().nehmen();
    lade(QStringLiteral("assets/fonts/Lobster-Regular.ttf"), hungryFood);
    lade(QStringLiteral("assets/fonts/RobotoMono-Regular.ttf"), robotoMono);
}
