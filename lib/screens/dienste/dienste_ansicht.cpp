/*
 * Turns keys, clicks and context-menu events into requests to edit, delete or open a menu, and
 * leaves carrying them out to whoever receives the signals. The emitted indexes belong to the
 * model set on this view, which may be a filter. Hit tests use the delegate's static geometry, so
 * the clickable button is the painted one. Mouse movement records the button under the pointer,
 * which the delegate reads back while painting.
 */
#include "screens/dienste/dienste_ansicht.h"

#include "screens/dienste/dienst_karten_delegate.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

DiensteAnsicht::DiensteAnsicht(QWidget* parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("diensteAnsicht"));
    setAccessibleName(QStringLiteral("Diensteinsätze"));
    // A month's first card is taller by its heading; the delegate measures
    // the two heights once, so laying out many rows stays quick.
    setUniformItemSizes(false);
    // Rows are laid out 200 at a time with the event loop running in between, so a long list does
    // not block the window.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    // Without tracking, move events arrive only while a button is held, and the shade on the menu
    // button would not follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // The cards lie on the window, not on a white list.
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    // setItemDelegate does not take ownership; the parent deletes the delegate.
    setItemDelegate(new DienstKartenDelegate(this));
}

QPoint DiensteAnsicht::menuePunkt(const QModelIndex& index) const
{
    // visualRect follows the scroll position, so a card outside the viewport gives a point outside
    // it too. That is why the key and context-menu handlers scroll first.
    const QRect knopf = DienstKartenDelegate::menueKnopf(visualRect(index),
                                                         DienstKartenDelegate::ueberschrift(index, font()));
    return viewport()->mapToGlobal(knopf.bottomLeft());
}

QModelIndex DiensteAnsicht::knopfBei(const QPoint& punkt) const
{
    const QModelIndex index = indexAt(punkt);
    if (index.isValid() &&
        DienstKartenDelegate::menueKnopf(visualRect(index), DienstKartenDelegate::ueberschrift(index, font()))
            .contains(punkt))
        return index;
    return {};
}

void DiensteAnsicht::setzeKnopfUnterMaus(const QModelIndex& index)
{
    if (index == m_knopfUnterMaus)
        return;
    const QModelIndex vorher = m_knopfUnterMaus;
    // Set before the updates, so that the repaint sees the new state: the old card loses its
    // shade, the new one gains it. The member is a persistent index and becomes invalid by itself
    // when the model is reset.
    m_knopfUnterMaus = index;
    if (vorher.isValid())
        update(vorher);
    if (index.isValid())
        update(index);
}

void DiensteAnsicht::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex index = currentIndex();
    // The flag is written on every key press, so any other key clears one left over from a
    // platform that sent no event after the menu key.
    const bool menueTaste = event->key() == Qt::Key_Menu;
    // Some platforms follow the key with a context-menu event of their own,
    // others send the key only: the key opens the menu, the event after it
    // is then left out.
    m_menueTasteGedrueckt = menueTaste;
    if (menueTaste || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        if (index.isValid()) {
            scrollTo(index);
            emit menueGewuenscht(index, menuePunkt(index));
        }
        // Accepted even without a current card, so the key does not travel on to the parent
        // widget.
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (index.isValid())
            emit bearbeitenGewuenscht(index);
        event->accept();
        return;
    case Qt::Key_Delete:
        if (index.isValid())
            emit loeschenGewuenscht(index);
        event->accept();
        return;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void DiensteAnsicht::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex knopf = knopfBei(event->position().toPoint());
    if (knopf.isValid() && event->button() == Qt::LeftButton) {
        // The card becomes current before the signal, so a receiver that looks at the current card
        // finds the one whose menu opens.
        setCurrentIndex(knopf);
        emit menueGewuenscht(knopf, menuePunkt(knopf));
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void DiensteAnsicht::mouseMoveEvent(QMouseEvent* event)
{
    setzeKnopfUnterMaus(knopfBei(event->position().toPoint()));
    QListView::mouseMoveEvent(event);
}

void DiensteAnsicht::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint punkt = event->position().toPoint();
    const QModelIndex index = indexAt(punkt);
    // The first press of a double click on the menu button has already asked for the menu, so the
    // second must not ask to edit as well.
    if (event->button() == Qt::LeftButton && index.isValid() && !knopfBei(punkt).isValid()) {
        setCurrentIndex(index);
        emit bearbeitenGewuenscht(index);
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void DiensteAnsicht::leaveEvent(QEvent* event)
{
    // No move event comes once the pointer is outside, so the shade would otherwise stay.
    setzeKnopfUnterMaus({});
    QListView::leaveEvent(event);
}

void DiensteAnsicht::contextMenuEvent(QContextMenuEvent* event)
{
    QModelIndex index;
    // The mouse means the card under the pointer, the keyboard the current one. A right click on
    // the empty area below the last card finds no index and opens nothing.
    if (event->reason() == QContextMenuEvent::Mouse) {
        index = indexAt(event->pos());
        if (index.isValid())
            setCurrentIndex(index);
    } else {
        if (m_menueTasteGedrueckt) {
            // Used up by one event, so the next keyboard request is heard again.
            m_menueTasteGedrueckt = false;
            event->accept();
            return;
        }
        index = currentIndex();
    }
    if (!index.isValid())
        return;
    scrollTo(index);
    emit menueGewuenscht(index, event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                            : menuePunkt(index));
    event->accept();
}

// A card that is already current is kept, so returning to the list does not lose the place; an
// empty list gets none.
void DiensteAnsicht::focusInEvent(QFocusEvent* event)
{
    // Arriving by Tab or Ctrl+F and Down, the keyboard needs a card to stand on.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
    QListView::focusInEvent(event);
}
