#pragma once

#include "app_global.h"

#include <QByteArray>
#include <QString>
#include <variant>

// One value as SQLite stores it: NULL, integer, real, text or blob. The type a
// value was created with is the type it is bound with, so a REAL column keeps 1
// as 1.0, a TEXT column keeps "12" as text and a blob read stays a blob.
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
    // The bytes as a blob; named, so that no text becomes one by accident.
    static SqlValue blob(const QByteArray& bytes)
    {
        SqlValue v;
        v.m_value = bytes;
        return v;
    }

    enum class Type { Null, Integer, Real, Text, Blob };
    Type type() const { return static_cast<Type>(m_value.index()); }

    bool isNull() const { return type() == Type::Null; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }

    // Lenient readers: a number read as text gives its decimal form, a text read as
    // a number gives 0 unless it is one; NULL gives 0 or the empty text. A blob
    // reads as the text of its bytes (UTF-8), as SQLite itself would read it.
    qint64 toInt() const;
    // A stored real as an integer, the one conversion every reader uses: out
    // of the 64-bit range it saturates, NaN gives 0.
    static qint64 saturatedInt(double value);
    double toDouble() const;
    QString toText() const;
    // A blob's bytes; empty for any other value.
    QByteArray toBlob() const;

    bool operator==(const SqlValue& other) const = default;

private:
    std::variant<std::monostate, qint64, double, QString, QByteArray> m_value;
};
