#include "screens/dienste/dienste_filter.h"

#include "screens/dienste/dienste_modell.h"

DiensteFilter::DiensteFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

void DiensteFilter::setSourceModel(QAbstractItemModel* model)
{
    if (m_modell)
        disconnect(m_modell, nullptr, this, nullptr);
    m_modell = qobject_cast<DiensteModell*>(model);
    m_trefferVeraltet = true;
    // The answers belong to the names of the old rows; the proxy asks again
    // once the reset is done.
    if (m_modell)
        connect(m_modell, &QAbstractItemModel::modelAboutToBeReset, this,
                [this] { m_trefferVeraltet = true; });
    QSortFilterProxyModel::setSourceModel(model);
}

void DiensteFilter::setSuchtext(const QString& text)
{
    if (text == m_suchtext)
        return;
    m_suchtext = text;
    m_suchtextKlein = text.toLower();
    m_trefferVeraltet = true;
    // One new layout for the whole list: filtering row by row would tell the
    // view of every gap between matches, thousands of them in a long list.
    invalidate();
}

void DiensteFilter::trefferBerechnen() const
{
    const QList<QString>& namen = m_modell->gemeindenKlein();
    m_treffer.assign(std::size_t(namen.size()), false);
    for (qsizetype i = 0; i < namen.size(); ++i)
        m_treffer[std::size_t(i)] = namen.at(i).contains(m_suchtextKlein);
    m_trefferVeraltet = false;
}

bool DiensteFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_suchtextKlein.isEmpty() || !m_modell || sourceParent.isValid())
        return true;
    if (m_trefferVeraltet)
        trefferBerechnen();
    const std::size_t index = std::size_t(m_modell->dienst(sourceRow).gemeindeIndex);
    return index < m_treffer.size() && m_treffer[index];
}
