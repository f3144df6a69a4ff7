/*
 * Describes the day grid of a QCalendarWidget to accessibility clients as a table with one object
 * per date and per weekday column. einrichten() installs erzeuge() as the factory for the grid
 * view, and eintrag() then creates the objects on demand and keeps their ids in two hashes until
 * the destructor. A KalenderEintrag stores no cell: it searches the grid for its date whenever
 * place or state is asked, so it stays usable while the calendar turns to other months. child(),
 * indexOfChild() and tagMelden() share the numbering of stelle().
 */
#include "bausteine/kalender_zugang.h"

#include "bausteine/datum_text.h"
#include "bausteine/teil_zugang.h"
#include "bausteine/zugang.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QPointer>
#include <QTableView>

namespace {

// The object name Qt gives the calendar's inner day view, which has no public accessor; callers
// must cope with nullptr if no view has it.
const QString tageName = QStringLiteral("qt_calendar_calendarview");

QTableView* tageVon(QCalendarWidget* kalender)
{
    return kalender->findChild<QTableView*>(tageName);
}

// A weekday header (datum invalid) or a day of the grid.
class KalenderEintrag : public TeilZugang {
public:
    KalenderEintrag(QTableView* tage, QCalendarWidget* kalender, const QDate& datum, int spalte)
        : TeilZugang(tage)
        , m_tage(tage)
        , m_kalender(kalender)
        , m_datum(datum)
        , m_spalte(spalte)
    {
    }

    bool isValid() const override { return TeilZugang::isValid() && !m_kalender.isNull(); }
    QAccessible::Role role() const override
    {
        return m_datum.isValid() ? QAccessible::Cell : QAccessible::ColumnHeader;
    }

    QString text(QAccessible::Text art) const override
    {
        if (art != QAccessible::Name || !isValid())
            return {};
        if (!m_datum.isValid()) {
            // With Sunday (7) as first day, column 0 gives (6 + 0) % 7 + 1 = 7, Sunday, and column
            // 1 gives 7 % 7 + 1 = 1, Monday.
            const int tag = (int(m_kalender->firstDayOfWeek()) - 1 + m_spalte) % 7 + 1;
            return QLocale(QLocale::German, QLocale::Germany).dayName(tag, QLocale::LongFormat);
        }
        return DatumText::skeleton(m_datum, QStringLiteral("yMMMMEEEEd"));
    }

    QModelIndex index() const
    {
        if (!isValid())
            return {};
        // The cast is unchecked: parent() has to be the KalenderZugang of this grid.
        const auto* zugang = static_cast<const KalenderZugang*>(parent());
        const QAbstractItemModel* modell = m_tage->model();
        // A day is matched by its full date, a header by its column in row 0, provided that row
        // holds no date there. A date outside the weeks on show gets an invalid index, which
        // rect() turns into an empty rectangle and state() into invisible.
        for (int z = 0; z < modell->rowCount(); ++z)
            for (int s = 0; s < modell->columnCount(); ++s)
                if (m_datum.isValid() ? zugang->datumAn(z, s) == m_datum
                                      : (z == 0 && s == m_spalte && !zugang->datumAn(z, s).isValid()))
                    return modell->index(z, s);
        return {};
    }

    QRect rect() const override
    {
        const QModelIndex i = index();
        if (!i.isValid())
            return {};
        // visualRect() counts from the viewport, while accessibility clients expect screen
        // coordinates.
        const QRect feld = m_tage->visualRect(i);
        return QRect(m_tage->viewport()->mapToGlobal(feld.topLeft()), feld.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QModelIndex i = index();
        if (!i.isValid() || !m_tage->isVisible()) {
            s.invisible = true;
            return s;
        }
        if (!m_datum.isValid())
            return s;
        s.focusable = true;
        s.selectable = true;
        if (!(i.flags() & Qt::ItemIsEnabled))
            s.disabled = true;
        const bool gewaehlt = m_kalender->selectedDate() == m_datum;
        s.selected = gewaehlt;
        s.focused = gewaehlt && m_tage->hasFocus();
        return s;
    }

private:
    QPointer<QTableView> m_tage;
    QPointer<QCalendarWidget> m_kalender;
    QDate m_datum;
    // Read for headers alone; a day finds its cell by date.
    int m_spalte;
};

// The widget must be a table view somewhere inside a QCalendarWidget, as neither cast is checked.
QAccessibleInterface* erzeuge(QWidget* tage)
{
    QWidget* oben = tage->parentWidget();
    while (oben && !qobject_cast<QCalendarWidget*>(oben))
        oben = oben->parentWidget();
    return new KalenderZugang(static_cast<QTableView*>(tage), static_cast<QCalendarWidget*>(oben));
}

} // namespace

KalenderZugang::KalenderZugang(QTableView* tage, QCalendarWidget* kalender)
    : QAccessibleWidget(tage, QAccessible::Table)
    , m_kalender(kalender)
{
}

KalenderZugang::~KalenderZugang()
{
    // Registered interfaces stay in Qt's accessibility cache until their id is deleted, so entries
    // not removed here would outlive the grid's interface.
    for (QAccessible::Id id : std::as_const(m_tage))
        QAccessible::deleteAccessibleInterface(id);
    for (QAccessible::Id id : std::as_const(m_koepfe))
        QAccessible::deleteAccessibleInterface(id);
}

void KalenderZugang::einrichten(QCalendarWidget* kalender)
{
    if (QTableView* tage = tageVon(kalender))
        Zugang::setSchnittstelle(tage, &erzeuge);
}

void KalenderZugang::tagMelden(QCalendarWidget* kalender)
{
    QTableView* tage = tageVon(kalender);
    if (!tage || !tage->hasFocus() || !QAccessible::isActive())
        return;
    const QModelIndex aktuell = tage->currentIndex();
    if (!aktuell.isValid())
        return;
    // Relies on einrichten() having run for this calendar before the grid's interface was first
    // asked for; otherwise the cast would meet Qt's own table interface.
    auto* zugang = static_cast<KalenderZugang*>(QAccessible::queryAccessibleInterface(tage));
    QAccessibleEvent ereignis(tage, QAccessible::Focus);
    // The event carries a child number, not an object, so it must be the one child() decodes.
    ereignis.setChild(zugang->stelle(aktuell.row(), aktuell.column()));
    QAccessible::updateAccessibility(&ereignis);
}

QTableView* KalenderZugang::tage() const
{
    return static_cast<QTableView*>(widget());
}

// Qt's table view counts a row and a column for its headers, shown or not.
int KalenderZugang::stelle(int zeile, int spalte) const
{
    // With seven model columns, row 1, column 2 becomes 2 * 8 + 2 + 1 = 19; child() gets back 19 /
    // 8 - 1 = 1 and 19 % 8 - 1 = 2. Change both together, and childCount() with them.
    return (zeile + 1) * (tage()->model()->columnCount() + 1) + spalte + 1;
}

// The grid shows the weeks of the month with the days before and after it:
// a high number in the first week belongs to the month before, a low one in
// the last weeks to the month after.
QDate KalenderZugang::datumAn(int zeile, int spalte) const
{
    const QAbstractItemModel* modell = tage()->model();
    const int ersteZeile =
        m_kalender->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    if (zeile < ersteZeile || zeile >= modell->rowCount() || spalte < 0 || spalte >= modell->columnCount())
        return {};
    const int tag = modell->index(zeile, spalte).data().toInt();
    if (tag <= 0)
        return {};
    QDate monat(m_kalender->yearShown(), m_kalender->monthShown(), 1);
    // March 2025 with Monday first: the first week starts with 24, above 15, so it is 24 February;
    // the sixth holds 31, which stays in March, and 1 to 6, which become April. The rows between
    // need no test, since they lie wholly within the month.
    if (zeile == ersteZeile && tag > 15)
        monat = monat.addMonths(-1);
    else if (zeile >= ersteZeile + 4 && tag < 15)
        monat = monat.addMonths(1);
    return QDate(monat.year(), monat.month(), tag);
}

int KalenderZugang::childCount() const
{
    const QAbstractItemModel* modell = tage()->model();
    return (modell->rowCount() + 1) * (modell->columnCount() + 1);
}

QAccessibleInterface* KalenderZugang::eintrag(int zeile, int spalte) const
{
    const QDate datum = datumAn(zeile, spalte);
    if (datum.isValid()) {
        // operator[] inserts 0 for a new date, and 0 is no valid id, so it marks an entry still to
        // be made. Later calls return the same object.
        QAccessible::Id& id = m_tage[datum];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new KalenderEintrag(tage(), m_kalender, datum, spalte));
        return QAccessible::accessibleInterface(id);
    }
    if (zeile != 0 || m_kalender->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader)
        return nullptr;
    QAccessible::Id& id = m_koepfe[spalte];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new KalenderEintrag(tage(), m_kalender, {}, spalte));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* KalenderZugang::child(int index) const
{
    const int spalten = tage()->model()->columnCount() + 1;
    const int zeile = index / spalten - 1;
    const int spalte = index % spalten - 1;
    // Numbers that stelle() reserves for the view's own header row and column have no object here:
    // with seven columns, 0 to 7, then 8, 16 and so on.
    if (zeile < 0 || spalte < 0)
        return nullptr;
    return eintrag(zeile, spalte);
}

int KalenderZugang::indexOfChild(const QAccessibleInterface* child) const
{
    const QAbstractItemModel* modell = tage()->model();
    // Comparing goes through eintrag(), so the search also creates entries for the cells it
    // passes. A day not on show yields -1.
    for (int z = 0; z < modell->rowCount(); ++z)
        for (int s = 0; s < modell->columnCount(); ++s)
            if (eintrag(z, s) == child)
                return stelle(z, s);
    return -1;
}

QAccessibleInterface* KalenderZugang::childAt(int x, int y) const
{
    const QModelIndex i = tage()->indexAt(tage()->viewport()->mapFromGlobal(QPoint(x, y)));
    return i.isValid() ? eintrag(i.row(), i.column()) : nullptr;
}

QAccessibleInterface* KalenderZugang::focusChild() const
{
    const QModelIndex i = tage()->currentIndex();
    return tage()->hasFocus() && i.isValid() ? eintrag(i.row(), i.column()) : nullptr;
}
