#pragma once

#include "app_global.h"

#include <QSortFilterProxyModel>
#include <vector>

class DiensteModell;

// Narrows the service list to the services whose employer name, kind of
// service or remark contains the search text, compared in lower case by the
// full Unicode mapping (an upper-case Ä finds ä). The order of the list stays
// as it is. Each distinct text is tested once per search text; the rows then
// only look up their texts' answers.
class APP_EXPORT DiensteFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit DiensteFilter(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

    void setSuchtext(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void trefferBerechnen() const;

    DiensteModell* m_modell = nullptr;
    QString m_suchtext;
    QString m_suchtextKlein;
    // Per distinct employer name, kind of service and remark.
    mutable std::vector<bool> m_gemeindeTreffer;
    mutable std::vector<bool> m_dienstartTreffer;
    mutable std::vector<bool> m_bemerkungTreffer;
    mutable bool m_trefferVeraltet = true;
};
