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
    const auto pruefe = [this](const QList<QString>& texte, std::vector<bool>& treffer) {
        treffer.assign(std::size_t(texte.size()), false);
        for (qsizetype i = 0; i < texte.size(); ++i)
            treffer[std::size_t(i)] = texte.at(i).contains(m_suchtextKlein);
    };
    pruefe(m_modell->gemeindenKlein(), m_gemeindeTreffer);
    pruefe(m_modell->dienstartenKlein(), m_dienstartTreffer);
    pruefe(m_modell->bemerkungenKlein(), m_bemerkungTreffer);
    m_trefferVeraltet = false;
}

bool DiensteFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_suchtextKlein.isEmpty() || !m_modell || sourceParent.isValid())
        return true;
    if (m_trefferVeraltet)
        trefferBerechnen();
    const DiensteModell::Dienst& d = m_modell->dienst(sourceRow);
    const auto trifft = [](const std::vector<bool>& treffer, int index) {
        return std::size_t(index) < treffer.size() && treffer[std::size_t(index)];
    };
    return trifft(m_gemeindeTreffer, d.gemeindeIndex) || trifft(m_dienstartTreffer, d.dienstartIndex) ||
           trifft(m_bemerkungTreffer, d.bemerkungIndex);
}
