#pragma once

#include "app_global.h"

#include <QStyledItemDelegate>

// Paints each entry of a list in its own text colour (Qt::ForegroundRole),
// lightened on a dark list where that colour alone could not be read; long
// texts are cut at the view's elide mode.
class APP_EXPORT LesbarerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
