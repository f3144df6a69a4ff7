/*
 * Filters the entries of a drop-down by the typed text and shows the matches in a floating list
 * with a footer. setSuche runs the whole cycle: filter, highlight, footer text, size. Rows are
 * counted in two ways: inside, by position among the matches; in the signals and in hervorgehoben,
 * by row of the source model, with the filter model translating between them. The highlight is the
 * list view's current index and is kept nowhere else.
 */
#include "bausteine/treffer_liste.h"

#include "bausteine/kontrast_farben.h"
#include "bausteine/lesbarer_delegate.h"
#include "bausteine/such_text.h"
#include "bausteine/zahl_text.h"

#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace {

constexpr int sichtbareTreffer = 8;

// Rows as tall as those of the drop-down's own list, not packed line to line.
class ZeilenDelegate : public LesbarerDelegate {
public:
    using LesbarerDelegate::LesbarerDelegate;

    // At least the font height plus 10: a font 16 pixels high gives rows of 26, unless the base
    // class asks for more.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize groesse = LesbarerDelegate::sizeHint(option, index);
        groesse.setHeight(qMax(groesse.height(), option.fontMetrics.height() + 10));
        return groesse;
    }
};

class SuchFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setSuche(const QString& suche)
    {
        // Stored first, because the refiltering calls filterAcceptsRow, which reads m_suche.
        m_suche = SuchText(suche);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int zeile, const QModelIndex& eltern) const override
    {
        return m_suche.passt(sourceModel()->index(zeile, 0, eltern).data(Qt::DisplayRole).toString());
    }

private:
    SuchText m_suche;
};

} // namespace

// Filter, list and footer are children of this window and go with it; modell is only referred to
// and keeps its owner.
TrefferListe::TrefferListe(QAbstractItemModel* modell, QWidget* anker)
    : SchwebeFenster(anker)
    , m_filter(new SuchFilter(this))
    , m_liste(new QListView(this))
    , m_fuss(new QLabel(this))
{
    setObjectName(QStringLiteral("trefferListe"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    m_filter->setSourceModel(modell);

    m_liste->setObjectName(QStringLiteral("trefferListeEintraege"));
    m_liste->setModel(m_filter);
    m_liste->setItemDelegate(new ZeilenDelegate(m_liste));
    m_liste->setTextElideMode(Qt::ElideRight);
    // Lets the view measure one row for all, which matches passeGroesseAn, where row 0 stands for
    // every row.
    m_liste->setUniformItemSizes(true);
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The drop-down keeps the keyboard; a click chooses without taking it.
    m_liste->setFocusPolicy(Qt::NoFocus);
    m_liste->viewport()->setFocusPolicy(Qt::NoFocus);
    // The clicked index counts matches: if source rows 3 and 7 match, a click on the second
    // reports 7.
    connect(m_liste, &QListView::clicked, this,
            [this](const QModelIndex& index) { emit angeklickt(m_filter->mapToSource(index).row()); });

    m_fuss->setObjectName(QStringLiteral("trefferListeFuss"));
    m_fuss->setContentsMargins(8, 3, 8, 4);
    QFont klein = m_fuss->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.9);
    m_fuss->setFont(klein);

    auto* layout = new QVBoxLayout(this);
    // The margin of one pixel leaves room for the border drawn in paintEvent.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_liste);
    layout->addWidget(m_fuss);
    fussFaerben();
}

void TrefferListe::setSuche(const QString& suche, int bevorzugt)
{
    m_suche = suche;
    // The cast holds because the constructor puts nothing but a SuchFilter into m_filter.
    static_cast<SuchFilter*>(m_filter)->setSuche(suche);
    // Looked up after filtering: a preferred row that was filtered out maps to an invalid index,
    // and the first match is taken instead.
    const QModelIndex wunsch = bevorzugt >= 0
                                   ? m_filter->mapFromSource(m_filter->sourceModel()->index(bevorzugt, 0))
                                   : QModelIndex();
    hebeHervor(wunsch.isValid() ? wunsch.row() : 0);
    const int n = anzahl();
    m_fuss->setText(
        n == 0
            ? QStringLiteral("Kein Eintrag enthält „%1“.").arg(suche.simplified())
            : QStringLiteral("%1 Treffer – Enter übernimmt, Esc behält die bisherige Wahl").arg(zahlText(n)));
    m_liste->setVisible(n > 0);
    passeGroesseAn();
}

int TrefferListe::anzahl() const
{
    return m_filter->rowCount();
}

int TrefferListe::hervorgehoben() const
{
    const QModelIndex aktuell = m_liste->currentIndex();
    return aktuell.isValid() ? m_filter->mapToSource(aktuell).row() : -1;
}

void TrefferListe::bewege(int schritte)
{
    if (anzahl() == 0)
        return;
    // Without a current index row() is -1, which counts as the first match. From match 5 of 10,
    // counted from 0, a step of 8 stops at 9.
    const int jetzt = qMax(0, m_liste->currentIndex().row());
    hebeHervor(qBound(0, jetzt + schritte, anzahl() - 1));
}

int TrefferListe::seite() const
{
    return sichtbareTreffer;
}

void TrefferListe::hebeHervor(int trefferZeile)
{
    // Remembered as a source row, so the signal tells of a change of entry, not of its position
    // among the matches. A row out of range, as 0 is in an empty list, clears the highlight.
    const int vorher = hervorgehoben();
    if (trefferZeile < 0 || trefferZeile >= anzahl()) {
        m_liste->setCurrentIndex(QModelIndex());
    } else {
        const QModelIndex index = m_filter->index(trefferZeile, 0);
        m_liste->setCurrentIndex(index);
        m_liste->scrollTo(index);
    }
    if (hervorgehoben() != vorher)
        emit hervorgehobenGeaendert(hervorgehoben());
}

void TrefferListe::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(KontrastFarben::rahmen(palette()));
    // A pen one pixel wide draws the right and bottom edges just outside the given rectangle,
    // hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TrefferListe::changeEvent(QEvent* event)
{
    // The footer has its own palette with a computed colour, which has to be worked out again for
    // a new theme.
    if (event->type() == QEvent::PaletteChange)
        fussFaerben();
    SchwebeFenster::changeEvent(event);
}

void TrefferListe::fussFaerben()
{
    // The hint under the list is quieter than the entries, yet readable.
    QPalette farben = palette();
    farben.setColor(QPalette::WindowText, KontrastFarben::lesbar(palette().color(QPalette::PlaceholderText),
                                                                 palette().color(QPalette::Base)));
    m_fuss->setPalette(farben);
}

void TrefferListe::passeGroesseAn()
{
    // No match gives height 0; 12 matches of 26 pixels give 8 × 26 = 208, plus the frame, and the
    // rest scrolls.
    const int zeilenHoehe = anzahl() > 0 ? m_liste->sizeHintForRow(0) : 0;
    const int zeilen = qMin(anzahl(), sichtbareTreffer);
    m_liste->setFixedHeight(zeilen * zeilenHoehe + 2 * m_liste->frameWidth());
    if (anker())
        setFixedWidth(qMax(anker()->width(), 240));
    adjustSize();
    // A list standing above the box must move when its height changes, or it would come away from
    // the box or cover it.
    if (isVisible())
        zeigeUnterAnker();
}

void TrefferListe::zeigeUnterAnker()
{
    QWidget* box = anker();
    if (!box)
        return;
    // Goes above only if it does not fit below and does fit above; otherwise it stays below. A box
    // at y 700, 30 high, with a list of 250 and a screen ending at 899: 730 + 250 is too much, so
    // the list starts at 450.
    const QPoint unten = box->mapToGlobal(QPoint(0, box->height()));
    QPoint ziel = unten;
    if (const QScreen* screen = box->screen()) {
        const QRect frei = screen->availableGeometry();
        if (unten.y() + height() > frei.bottom() &&
            box->mapToGlobal(QPoint(0, 0)).y() - height() >= frei.top())
            ziel.setY(box->mapToGlobal(QPoint(0, 0)).y() - height());
    }
    zeigeBei(ziel);
}
