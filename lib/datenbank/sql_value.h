#pragma once

#include "app_global.h"

#include <QString>
#include <variant>

// One value as SQLite stores it: NULL, integer, real or text. The type a value
// was created with is the type it is bound with, so a REAL column keeps 1 as 1.0
// and a TEXT column keeps "12" as text.
class APP_EXPORT SqlValue {
public:
    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    SqlValue(int v)
        : m_value(qint64(v))
    {
    }
    SqlValue(qint64 v)
        : m_value(v)
    {
    }
    SqlValue(double v)
        : m_value(v)
    {
    }
    SqlValue(const QString& v)
        : m_value(v)
    {
    }
    SqlValue(const char* v)
        : m_value(QString::fromUtf8(v))
    {
    }

    enum class Type { Null, Integer, Real, Text };
    Type type() const { return static_cast<Type>(m_value.index()); }

    bool isNull() const { return type() == Type::Null; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }

    // Lenient readers: a number read as text gives its decimal form, a text read as
    // a number gives 0 unless it is one; NULL gives 0 or the empty text.
    qint64 toInt() const;
    // A stored real as an integer, the one conversion every reader uses: out
    // of the 64-bit range it saturates, NaN gives 0.
    static qint64 saturatedInt(double value);
    double toDouble() const;
    QString toText() const;

    bool operator==(const SqlValue& other) const = default;

private:
    std::variant<std::monostate, qint64, double, QString> m_value;
};
