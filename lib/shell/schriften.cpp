#include "shell/schriften.h"

#include "plattform/assets.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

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

} // namespace

void Schriften::registrieren()
{
    static bool geladen = false;
    if (geladen)
        return;
    geladen = true;
    lade(QStringLiteral("assets/fonts/Lobster-Regular.ttf"), hungryFood);
    lade(QStringLiteral("assets/fonts/RobotoMono-Regular.ttf"), robotoMono);
}
