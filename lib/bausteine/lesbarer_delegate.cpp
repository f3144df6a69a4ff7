/*
 * Swaps an entry's own text colour for a readable one before it is painted.
 */
#include "bausteine/lesbarer_delegate.h"

#include "bausteine/kontrast_farben.h"

void LesbarerDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // Has to come first: the base call writes the raw foreground colour into the palette and would
    // undo the correction.
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant farbe = index.data(Qt::ForegroundRole);
    if (farbe.canConvert<QBrush>())
        option->palette.setColor(
            QPalette::Text,
            KontrastFarben::lesbar(farbe.value<QBrush>().color(), option->palette.color(QPalette::Base)));
}
