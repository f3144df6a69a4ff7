#pragma once

#include "app_global.h"
#include "datenbank/sql_value.h"

#include <QList>
#include <QMap>
#include <QString>

// One row of a query: result column name (exact case) to value. A name the
// result does not have yields a NULL value.
class APP_EXPORT ResultRow {
public:
    void insert(const QString& column, const SqlValue& value) { m_values.insert(column, value); }
    bool contains(const QString& column) const { return m_values.contains(column); }
    SqlValue value(const QString& column) const { return m_values.value(column); }
    SqlValue operator[](const QString& column) const { return value(column); }
    QStringList columns() const { return m_values.keys(); }

private:
    QMap<QString, SqlValue> m_values;
};

using ResultRows = QList<ResultRow>;
using SqlValues = QList<SqlValue>;
