/*
 * Presents the month chart to assistive technology as a list of twelve entries. An entry is
 * created when its month is first asked for and registered with Qt's accessibility cache; the list
 * keeps only its id and finds it again through that. Entries hold no figures of their own: text,
 * place and state are read from the chart at each call.
 */
#include "screens/jahresuebersicht/monats_zugang.h"

#include "bausteine/teil_zugang.h"
#include "screens/jahresuebersicht/monats_diagramm.h"

#include <QPointer>

namespace {

class MonatsEintrag : public TeilZugang {
public:
    MonatsEintrag(MonatsDiagramm* diagramm, int monat)
        : TeilZugang(diagramm)
        , m_diagramm(diagramm)
        , m_monat(monat)
    {
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text art) const override
    {
        if (!m_diagramm)
            return {};
        if (art == QAccessible::Name)
            return m_diagramm->monatsText(m_monat);
        if (art == QAccessible::Description)
            return m_diagramm->monatsAnteile(m_monat);
        return {};
    }

    QRect rect() const override
    {
        if (!m_diagramm)
            return {};
        // The chart gives the field in its own coordinates, while accessibility expects screen
        // coordinates; only the corner needs converting.
        const QRect feld = m_diagramm->monatsFeld(m_monat);
        return QRect(m_diagramm->mapToGlobal(feld.topLeft()), feld.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_diagramm || !m_diagramm->isVisible()) {
            s.invisible = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        // The chosen month stays selected when the chart loses the keyboard, but counts as focused
        // only while the chart has it.
        const bool gewaehlt = m_diagramm->monat() == m_monat;
        s.selected = gewaehlt;
        s.focused = gewaehlt && m_diagramm->hasFocus();
        return s;
    }

private:
    // Becomes null once the chart is destroyed; the entry then answers with empty values and an
    // invisible state.
    QPointer<MonatsDiagramm> m_diagramm;
    int m_monat;
};

} // namespace

MonatsZugang::MonatsZugang(MonatsDiagramm* diagramm)
    : QAccessibleWidget(diagramm, QAccessible::List)
    , m_monate(12, 0)
{
}

MonatsZugang::~MonatsZugang()
{
    // The cache owns the registered entries, so they are released by id; 0 marks a month never
    // asked for.
    for (QAccessible::Id id : std::as_const(m_monate))
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* MonatsZugang::erzeuge(QWidget* diagramm)
{
    return new MonatsZugang(static_cast<MonatsDiagramm*>(diagramm));
}

MonatsDiagramm* MonatsZugang::diagramm() const
{
    return static_cast<MonatsDiagramm*>(widget());
}

// The chart's drawing is no part of what a reader walks: the months are.
int MonatsZugang::childCount() const
{
    return 12;
}

QAccessibleInterface* MonatsZugang::child(int index) const
{
    // Months count from 0 here, unlike the table model's 1 to 12.
    if (index < 0 || index >= 12)
        return nullptr;
    if (!m_monate[index])
        m_monate[index] = QAccessible::registerAccessibleInterface(new MonatsEintrag(diagramm(), index));
    return QAccessible::accessibleInterface(m_monate[index]);
}

int MonatsZugang::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares only entries that already exist and creates none.
    for (int i = 0; i < m_monate.size(); ++i)
        if (m_monate[i] && QAccessible::accessibleInterface(m_monate[i]) == child)
            return i;
    return -1;
}

QAccessibleInterface* MonatsZugang::childAt(int x, int y) const
{
    const QPoint punkt = diagramm()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < 12; ++i)
        if (diagramm()->monatsFeld(i).contains(punkt))
            return child(i);
    return nullptr;
}

QAccessibleInterface* MonatsZugang::focusChild() const
{
    return diagramm()->hasFocus() ? child(diagramm()->monat()) : nullptr;
}
