#pragma once

#include "app_global.h"

#include <QListView>
#include <QPersistentModelIndex>

// The list of service cards as one focusable view: the arrow keys move from
// card to card, Enter or a double click asks to edit, Delete asks to delete,
// the context-menu key, Shift+F10 or a click on a card's menu button asks for
// the card's menu.
class APP_EXPORT DiensteAnsicht : public QListView {
    Q_OBJECT
public:
    explicit DiensteAnsicht(QWidget* parent = nullptr);

    // The card whose menu button is under the pointer (invalid for none).
    QModelIndex knopfUnterMaus() const { return m_knopfUnterMaus; }
    // Where the menu of this card opens, in global coordinates.
    QPoint menuePunkt(const QModelIndex& index) const;

signals:
    void bearbeitenGewuenscht(const QModelIndex& index);
    void loeschenGewuenscht(const QModelIndex& index);
    void menueGewuenscht(const QModelIndex& index, const QPoint& global);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QModelIndex knopfBei(const QPoint& punkt) const;
    void setzeKnopfUnterMaus(const QModelIndex& index);

    QPersistentModelIndex m_knopfUnterMaus;
    bool m_menueTasteGedrueckt = false;
};
