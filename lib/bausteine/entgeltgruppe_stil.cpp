/*
 * Looks the pay group up in a fixed table built on the first call.
 */
#include "bausteine/entgeltgruppe_stil.h"

#include <QHash>

std::optional<QColor> setEntgeltgruppeStyle(const QString& gruppe)
{
    static const QHash<QString, QRgb> farben = {
        {QStringLiteral("A"), 0x9C27B0}, {QStringLiteral("B"), 0xFF9800}, {QStringLiteral("C"), 0x4CAF50},
        {QStringLiteral("D"), 0x795548}, {QStringLiteral("I"), 0xFFC107}, {QStringLiteral("M"), 0xF44336},
        {QStringLiteral("U"), 0x7C4DFF}, {QStringLiteral("V"), 0x00BCD4},
    };
    const auto farbe = farben.constFind(gruppe);
    if (farbe == farben.constEnd())
        return std::nullopt;
    // fromRgb ignores the alpha bits, so an entry such as 0x9C27B0 comes out fully opaque.
    return QColor::fromRgb(*farbe);
}
