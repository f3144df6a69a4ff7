/*
 * Slides a panel in over the parent widget, dims what lies behind it, and reports the caller's
 * index of a chosen entry through gewaehlt. The flag m_offen is the wanted state and flips at
 * once, while one position animation brings the panel there; hiding, handing back the focus and
 * emitting geschlossen wait until a closing slide has finished. The same panel position drives the
 * darkness of the backdrop, so the two stay in step. Keys to the list are caught in an event
 * filter and led to bewegen, waehle or schliessen, and the parent's resizes arrive through the
 * same filter.
 */
#include "bausteine/seiten_menue.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Holds the caller's index. Its presence also marks a row as a real entry: bewegen skips rows
// without it, and waehlbar refuses them.
constexpr int indexRolle = Qt::UserRole;
constexpr int eintragHoehe = 44;
constexpr int trennerRolle = Qt::UserRole + 1;
constexpr int trennerHoehe = 9;

// A divider is drawn under the entry before it, not as an entry of its own: a
// screen reader would count it and stop on it.
class TrennerDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // With a divider the row is 44 + 9 = 53 high, but the entry itself is painted into the upper
    // 44, so highlight and text do not reach into the strip of the divider.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem eintrag(option);
        if (index.data(trennerRolle).toBool())
            eintrag.rect.setHeight(option.rect.height() - trennerHoehe);
        QStyledItemDelegate::paint(painter, eintrag, index);
        if (!index.data(trennerRolle).toBool())
            return;
        // For a row starting at 0 the shortened entry ends at pixel 43, so the line lies at 43 + 1
        // + 4 = 48, the middle of the strip from 44 to 52.
        const int y = eintrag.rect.bottom() + 1 + trennerHoehe / 2;
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.left() + 12, y, option.rect.right() - 12, y);
        painter->restore();
    }
};

QString nichtVerfuegbar()
{
    return QStringLiteral("Noch nicht verfügbar");
}

} // namespace

// The parent must not be null: its rectangle sets the menu's geometry, and its resize events are
// watched.
SeitenMenue::SeitenMenue(Seite seite, QWidget* parent)
    : QWidget(parent)
    , m_seite(seite)
{
    setObjectName(seite == Seite::Links ? QStringLiteral("startMenue") : QStringLiteral("endMenue"));
    const QString name =
        seite == Seite::Links ? QStringLiteral("Hauptmenü") : QStringLiteral("Weitere Aktionen");
    setAccessibleName(name);
    setFocusPolicy(Qt::NoFocus);

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("panel"));
    // The panel paints its own background; without it the dimmed backdrop painted by the menu
    // would show through.
    m_panel->setAutoFillBackground(true);
    m_panel->setBackgroundRole(QPalette::Window);
    m_panelLayout = new QVBoxLayout(m_panel);
    m_panelLayout->setContentsMargins(0, 0, 0, 12);
    m_panelLayout->setSpacing(0);

    m_liste = new QListWidget(m_panel);
    m_liste->setObjectName(QStringLiteral("eintraege"));
    m_liste->setAccessibleName(name);
    m_liste->setItemDelegate(new TrennerDelegate(m_liste));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setIconSize(QSize(24, 24));
    // Entries read as a menu: a little larger than body text.
    QFont schrift = m_liste->font();
    schrift.setPointSizeF(schrift.pointSizeF() + 1);
    m_liste->setFont(schrift);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list lies on the panel's colour, like the rest of the menu.
    m_liste->viewport()->setBackgroundRole(QPalette::Window);
    m_liste->installEventFilter(this);
    auto* listenRand = new QHBoxLayout;
    listenRand->setContentsMargins(8, 4, 8, 4);
    listenRand->addWidget(m_liste);
    m_panelLayout->addLayout(listenRand, 1);

    m_fuss = new QLabel(m_panel);
    m_fuss->setObjectName(QStringLiteral("fuss"));
    m_fuss->setForegroundRole(QPalette::PlaceholderText);
    m_fuss->setContentsMargins(16, 8, 16, 0);
    m_fuss->hide();
    m_panelLayout->addWidget(m_fuss);

    m_animation = new QPropertyAnimation(m_panel, "pos", this);
    m_animation->setDuration(dauerMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    // The backdrop darkens as far as the panel has come in.
    connect(m_animation, &QPropertyAnimation::valueChanged, this, [this] { update(); });
    // Stopping a slide midway does not emit finished, so a menu reopened while closing does not
    // get here for the abandoned slide. After an opening slide there is nothing left to do.
    connect(m_animation, &QPropertyAnimation::finished, this, [this] {
        if (m_offen)
            return;
        hide();
        // The remembered widget may have been deleted or hidden while the menu was open; the
        // guarded pointer is then null, or the check for visibility fails, and the focus is not
        // forced anywhere.
        if (m_vorherFokus && m_vorherFokus->isVisible())
            m_vorherFokus->setFocus(Qt::OtherFocusReason);
        m_vorherFokus.clear();
        emit geschlossen();
    });

    connect(m_liste, &QListWidget::itemClicked, this, &SeitenMenue::waehle);

    parent->installEventFilter(this);
    // Hidden explicitly, because a child widget would otherwise appear together with its parent.
    hide();
    anordnen();
}

// Replaces and deletes the earlier header; null just removes it. The new one goes in at position
// 0, above the list.
void SeitenMenue::setKopf(QWidget* kopf)
{
    delete m_kopf;
    m_kopf = kopf;
    if (kopf)
        m_panelLayout->insertWidget(0, kopf);
}

void SeitenMenue::fuegeEintragHinzu(int index, const QIcon& symbol, const QString& text, bool aktiv)
{
    auto* eintrag = new QListWidgetItem(symbol, text, m_liste);
    eintrag->setData(indexRolle, index);
    eintrag->setSizeHint(QSize(0, eintragHoehe));
    eintrag->setToolTip(aktiv ? QString() : nichtVerfuegbar());
    if (!aktiv) {
        eintrag->setFlags(eintrag->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        // Qt tells readers no disabled state of a list's entry.
        eintrag->setData(Qt::AccessibleDescriptionRole, nichtVerfuegbar());
    }
}

// Marks the last entry added so far, so the order of calls decides where the divider lands. Before
// the first entry it does nothing, and a second call in a row changes nothing, since the height is
// set and not added to.
void SeitenMenue::fuegeTrennerHinzu()
{
    if (m_liste->count() == 0)
        return;
    QListWidgetItem* davor = m_liste->item(m_liste->count() - 1);
    davor->setData(trennerRolle, true);
    davor->setSizeHint(QSize(0, eintragHoehe + trennerHoehe));
}

void SeitenMenue::setFussText(const QString& text)
{
    m_fuss->setText(text);
    m_fuss->setVisible(!text.isEmpty());
}

QString SeitenMenue::fussText() const
{
    return m_fuss->text();
}

// The first enabled entry with this index becomes the current one, without emitting gewaehlt. If
// the index is unknown or belongs to a disabled entry, the mark is cleared.
void SeitenMenue::setAusgewaehlt(int index)
{
    for (int zeile = 0; zeile < m_liste->count(); ++zeile) {
        QListWidgetItem* eintrag = m_liste->item(zeile);
        if (waehlbar(eintrag) && eintrag->data(indexRolle).toInt() == index) {
            m_liste->setCurrentItem(eintrag);
            return;
        }
    }
    m_liste->setCurrentItem(nullptr);
}

// Reads the list's current entry, which the arrow keys move as well, so the result can change
// without gewaehlt. On a disabled entry it is -1.
int SeitenMenue::ausgewaehlt() const
{
    const QListWidgetItem* eintrag = m_liste->currentItem();
    return waehlbar(eintrag) ? eintrag->data(indexRolle).toInt() : -1;
}

void SeitenMenue::oeffnen()
{
    if (m_offen)
        return;
    m_offen = true;
    // Opened again while still closing, the focus is still inside; the widget
    // it came from stays the one to return to.
    QWidget* fokus = QApplication::focusWidget();
    if (fokus && !isAncestorOf(fokus))
        m_vorherFokus = fokus;
    // With m_offen already set, this puts a resting panel at its open position; the move below
    // takes it back to the hidden edge before anything is shown. A panel caught while closing
    // keeps its place and turns round from there.
    anordnen();
    m_panel->move(m_animation->state() == QAbstractAnimation::Running ? m_panel->pos()
                                                                      : verstecktePosition());
    show();
    // Siblings created after the menu would otherwise lie above it.
    raise();
    m_animation->stop();
    m_animation->setStartValue(m_panel->pos());
    m_animation->setEndValue(offenePosition());
    m_animation->start();
    if (!waehlbar(m_liste->currentItem()))
        bewegen(+1);
    m_liste->setFocus(Qt::PopupFocusReason);
    emit geoeffnet();
}

// The menu stays visible during the slide although istOffen is already false. Starting from the
// present position lets it also break off an opening slide without a jump.
void SeitenMenue::schliessen()
{
    if (!m_offen)
        return;
    m_offen = false;
    m_animation->stop();
    m_animation->setStartValue(m_panel->pos());
    m_animation->setEndValue(verstecktePosition());
    m_animation->start();
}

bool SeitenMenue::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the parent handle its own resize as well.
    if (watched == parent() && event->type() == QEvent::Resize) {
        anordnen();
        return false;
    }
    if (watched == m_liste && event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        switch (taste->key()) {
        case Qt::Key_Up:
            bewegen(-1);
            return true;
        case Qt::Key_Down:
            bewegen(+1);
            return true;
        case Qt::Key_Home:
            // Without a current entry bewegen starts just outside the list, so a step of +1 lands
            // on the first row and, for End, a step of -1 on the last.
            m_liste->setCurrentItem(nullptr);
            bewegen(+1);
            return true;
        case Qt::Key_End:
            m_liste->setCurrentItem(nullptr);
            bewegen(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            waehle(m_liste->currentItem());
            return true;
        case Qt::Key_Escape:
            schliessen();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SeitenMenue::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The share of the way the panel has come in gives the backdrop's darkness.
    const int weg = std::max(1, m_panel->width());
    // Counts the panel's visible pixels from its own edge. A panel 300 wide on the left at x =
    // -150 shows 150, so the share is 0.5 and the backdrop's alpha is 55 of at most 110.
    const int drin = m_seite == Seite::Links ? m_panel->x() + m_panel->width() : width() - m_panel->x();
    const qreal anteil = std::clamp(qreal(drin) / weg, 0.0, 1.0);
    painter.fillRect(rect(), QColor(0, 0, 0, int(110 * anteil)));
    // A fine edge between panel and backdrop, visible on the dark theme too.
    painter.setPen(palette().color(QPalette::Mid));
    const int kante = m_seite == Seite::Links ? m_panel->geometry().right() + 1 : m_panel->x() - 1;
    painter.drawLine(kante, 0, kante, height());
}

void SeitenMenue::mousePressEvent(QMouseEvent* event)
{
    // A press on a bare spot of the panel also ends up here and must not close the menu. Accepting
    // the event keeps presses from reaching the parent underneath.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        schliessen();
    event->accept();
}

// Serves Escape when the focus is on another control of the panel, such as one in the header, that
// leaves the key unhandled; for the list the event filter has already dealt with it.
void SeitenMenue::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        schliessen();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SeitenMenue::focusNextPrevChild(bool next)
{
    // Tab stays inside the open menu, as it does in a dialog.
    QList<QWidget*> ziele;
    for (QWidget* kind : m_panel->findChildren<QWidget*>()) {
        // A widget with a focus proxy passes the focus on to another one, so counting it would
        // make Tab stop twice at the same place.
        if ((kind->focusPolicy() & Qt::TabFocus) && kind->isVisibleTo(m_panel) && kind->isEnabled() &&
            !kind->focusProxy())
            ziele.append(kind);
    }
    if (ziele.isEmpty())
        return true;
    QWidget* jetzt = QApplication::focusWidget();
    qsizetype stelle = ziele.indexOf(jetzt);
    // Wraps at both ends: with three targets, going back from 0 gives (0 + 2) % 3 = 2. If the
    // focus is on none of them, the first is taken.
    stelle = stelle < 0 ? 0 : (stelle + (next ? 1 : ziele.size() - 1)) % ziele.size();
    ziele.at(stelle)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void SeitenMenue::anordnen()
{
    auto* eltern = parentWidget();
    setGeometry(eltern->rect());
    // Leaves at least 56 pixels of backdrop to click on while the parent is wide enough: 1000
    // gives the full 300, 320 gives 264. The panel does not get narrower than 200, so below 256
    // that strip shrinks.
    const int panelBreite = std::min(breite, std::max(200, width() - 56));
    m_panel->resize(panelBreite, height());
    const QPoint ziel = m_offen ? offenePosition() : verstecktePosition();
    // A slide under way heads for the edge of the new size, not the old one.
    if (m_animation->state() == QAbstractAnimation::Running)
        m_animation->setEndValue(ziel);
    else
        m_panel->move(ziel);
}

QPoint SeitenMenue::offenePosition() const
{
    return {m_seite == Seite::Links ? 0 : width() - m_panel->width(), 0};
}

QPoint SeitenMenue::verstecktePosition() const
{
    return {m_seite == Seite::Links ? -m_panel->width() : width(), 0};
}

// Disabled entries are stepped on too, so that a screen reader reads them as
// not available instead of leaving them out; Qt's list refuses them as its
// current entry, its selection does not.
void SeitenMenue::bewegen(int schritt)
{
    const int anzahl = m_liste->count();
    int zeile = m_liste->currentRow();
    // With four entries and none current, a step of -1 starts from 4 and tries row 3 first. At
    // either end the loop finds no further row and the current entry stays, without wrapping.
    if (zeile < 0)
        zeile = schritt > 0 ? -1 : anzahl;
    for (int naechste = zeile + schritt; naechste >= 0 && naechste < anzahl; naechste += schritt) {
        QListWidgetItem* eintrag = m_liste->item(naechste);
        if (!eintrag->data(indexRolle).isValid())
            continue;
        const QModelIndex index = m_liste->model()->index(naechste, 0);
        m_liste->selectionModel()->setCurrentIndex(
            index, waehlbar(eintrag) ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear);
        m_liste->scrollTo(index);
        return;
    }
}

// Clicks and the Enter, Return and Space keys meet here. Null and disabled entries are ignored,
// and the menu is not closed by this method.
void SeitenMenue::waehle(QListWidgetItem* eintrag)
{
    if (!waehlbar(eintrag))
        return;
    m_liste->setCurrentItem(eintrag);
    emit gewaehlt(eintrag->data(indexRolle).toInt());
}

bool SeitenMenue::waehlbar(const QListWidgetItem* eintrag)
{
    return eintrag && (eintrag->flags() & Qt::ItemIsEnabled) && eintrag->data(indexRolle).isValid();
}
