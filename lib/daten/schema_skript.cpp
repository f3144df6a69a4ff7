/*
 * Cuts the schema text at one shared position, so the two parts joined give the script back
 * unchanged; the newline before the line stays above.
 */
#include "daten/schema_skript.h"

namespace {

qsizetype trennstelle(const QString& skript)
{
    static const QString zeile = QStringLiteral("\n-- Added later");
    const qsizetype stelle = skript.indexOf(zeile);
    return stelle < 0 ? skript.size() : stelle + 1;
}

} // namespace

QString SchemaSkript::grundteil(const QString& skript)
{
    return skript.left(trennstelle(skript));
}

QString SchemaSkript::ergaenzung(const QString& skript)
{
    return skript.mid(trennstelle(skript));
}
