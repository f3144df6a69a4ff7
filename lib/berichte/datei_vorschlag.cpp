#include "berichte/datei_vorschlag.h"

namespace {

// Room for the word, the period and the ending within what every file system takes.
constexpr int hoechstensZeichen = 80;

bool verboten(QChar zeichen)
{
    return zeichen.unicode() < 0x20 || zeichen.unicode() == 0x7f ||
           QStringLiteral("/\\:*?\"<>|").contains(zeichen);
}

} // namespace

QString DateiVorschlag::bereinigt(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar zeichen : text)
        name.append(verboten(zeichen) ? QLatin1Char('_') : zeichen);
    name = name.left(hoechstensZeichen);
    // Windows drops blanks and dots at the end of a name; a dot in front hides a file.
    while (!name.isEmpty() && (name.back().isSpace() || name.back() == QLatin1Char('.')))
        name.chop(1);
    while (!name.isEmpty() && (name.front().isSpace() || name.front() == QLatin1Char('.')))
        name.remove(0, 1);
    return name;
}

QString DateiVorschlag::fuer(const QString& wort, const ExportZeitraum& zeitraum,
                             const QStringList& gemeinden, const QString& endung)
{
    QStringList teile{wort};
    if (const QString zeit = zeitraum.dateiText(); !zeit.isEmpty())
        teile.append(zeit);
    if (gemeinden.size() == 1)
        if (const QString name = bereinigt(gemeinden.first()); !name.isEmpty())
            teile.append(name);
    return teile.join(QLatin1Char(' ')) + endung;
}
