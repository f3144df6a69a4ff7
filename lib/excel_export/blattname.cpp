#include "excel_export/blattname.h"

namespace {

bool erlaubt(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' ' ||
           u == u'.' || u == u',' || u == u'!' || u == u'ß' || u == u'ö' || u == u'ä' || u == u'ü';
}

} // namespace

QString Blattname::ersetzt(const QString& name)
{
    // Character by character (UTF-16 units), so the length stays as typed and
    // an emoji becomes two spaces like any other pair of foreign units.
    QString blatt = name;
    for (QChar& c : blatt) {
        if (!erlaubt(c))
            c = QLatin1Char(' ');
    }
    return blatt;
}

QString Blattname::fuerGemeinde(const QString& name, qint64 gemeindeId)
{
    QString blatt = ersetzt(name);
    // Excel refuses longer names; only allowed characters are left, all of them
    // single UTF-16 units, so this cut never splits a character.
    blatt.truncate(maximaleLaenge);
    if (blatt.trimmed().isEmpty())
        // An id of 19 digits and a sign would make 32 characters.
        return QStringLiteral("Dienstgeber %1").arg(gemeindeId).left(maximaleLaenge);
    return blatt;
}
