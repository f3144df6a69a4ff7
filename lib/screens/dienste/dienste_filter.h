#pragma once

#include "app_global.h"

#include <QSortFilterProxyModel>
#include <vector>

class DiensteModell;

// Narrows the service list to the services whose employer name contains the
// search text, both compared in lower case by the full Unicode mapping (an
// upper-case Ä finds ä). Only the employer name is searched. The order of the
// list stays as it is. Each distinct employer name is tested once per search
// text; the rows then only look up their name's answer.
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
    mutable std::vector<bool> m_treffer; // per distinct employer name
    mutable bool m_trefferVeraltet = true;
};
