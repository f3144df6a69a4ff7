#pragma once

#include "app_global.h"

#include <QFont>
#include <QStyledItemDelegate>

// Paints one service as a card: "gruppe Dienstart" in bold, the employer
// below it, then, smaller, the start and the end; a menu button at the
// card's end. The first card of a month carries the month's heading above
// it ("März 2026"). Every card has the same height, the heading adds a band
// of its own; the heights are measured once per font, so that the view lays
// out tens of thousands of rows quickly. The date texts are formatted here,
// for the few cards on screen only.
class APP_EXPORT DienstKartenDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DienstKartenDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Whether the row starts a month of the list as shown: the first row, or
    // one whose start lies in another month than the row above.
    static bool hatUeberschrift(const QModelIndex& index);
    // The height of the month heading's band above the card, for this font;
    // 0 for a row without a heading.
    static int ueberschrift(const QModelIndex& index, const QFont& font);

    // The card inside the row's rectangle, below the heading's band: inset,
    // and no wider than reads well.
    static QRect karte(const QRect& zeile, int ueberschrift = 0);
    // The menu button of the card in this row.
    static QRect menueKnopf(const QRect& zeile, int ueberschrift = 0);

    // The tool-tips name the keys of what the card offers.
    static QString menueTooltip();
    static QString kartenTooltip();

private:
    mutable QFont m_gemessenFuer;
    mutable int m_kartenHoehe = 0;
    mutable int m_bandHoehe = 0;
};
