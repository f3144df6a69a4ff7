#pragma once

#include "app_global.h"
#include "datenbank/sql_value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// One row of a query: result column name (exact case) to value. A name the
// result does not have yields a NULL value. The rows of one result share
// their column names, so large results stay cheap.
class APP_EXPORT ResultRow {
public:
    ResultRow() = default;
    ResultRow(std::shared_ptr<const QStringList> columns, QList<SqlValue> values)
        : m_columns(std::move(columns))
        , m_values(std::move(values))
    {
    }

    // For rows built by hand (tests, rows assembled from several queries).
    void insert(const QString& column, const SqlValue& value)
    {
        const int i = indexOf(column);
        if (i >= 0) {
            m_values[i] = value;
            return;
        }
        auto columns = std::make_shared<QStringList>(this->columns());
        columns->append(column);
        m_columns = std::move(columns);
        m_values.append(value);
    }

    bool contains(const QString& column) const { return indexOf(column) >= 0; }
    SqlValue value(const QString& column) const
    {
        const int i = indexOf(column);
        return i >= 0 ? m_values.at(i) : SqlValue();
    }
    SqlValue operator[](const QString& column) const { return value(column); }
    QStringList columns() const { return m_columns ? *m_columns : QStringList(); }

private:
    int indexOf(const QString& column) const { return m_columns ? int(m_columns->indexOf(column)) : -1; }

    std::shared_ptr<const QStringList> m_columns;
    QList<SqlValue> m_values;
};

using ResultRows = QList<ResultRow>;
using SqlValues = QList<SqlValue>;
