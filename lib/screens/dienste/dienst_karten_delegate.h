#pragma once

#include "app_global.h"

#include <QStyledItemDelegate>

// Paints one service as a card: "gruppe Dienstart" in bold, the employer
// below it, then, smaller, the start and the end; a menu button at the
// card's end. Every card has the same height, so that the view lays out tens
// of thousands of them without measuring each. The date texts are formatted
// here, for the few cards on screen only.
class APP_EXPORT DienstKartenDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DienstKartenDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The card inside the row's rectangle: inset, and no wider than reads well.
    static QRect karte(const QRect& zeile);
    // The menu button of the card in this row.
    static QRect menueKnopf(const QRect& zeile);

    // The tool-tips name the keys of what the card offers.
    static QString menueTooltip();
    static QString kartenTooltip();
};
