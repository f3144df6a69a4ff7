#include "datenbank/sql_value.h"

#include <cmath>
#include <limits>

// A REAL column holds whatever was written into it, 1e19 and infinity included,
// and casting a double outside the 64-bit range to an integer is undefined. Out
// of range saturates like SQLite's own conversion; NaN (which SQLite would have
// stored as NULL) reads as 0 like NULL does.
qint64 SqlValue::saturatedInt(double value)
{
    constexpr double twoToThe63 = 9223372036854775808.0;
    if (std::isnan(value))
        return 0;
    if (value >= twoToThe63)
        return std::numeric_limits<qint64>::max();
    if (value < -twoToThe63)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

qint64 SqlValue::toInt() const
{
    switch (type()) {
    case Type::Integer:
        return std::get<qint64>(m_value);
    case Type::Real:
        return saturatedInt(std::get<double>(m_value));
    case Type::Text:
        return std::get<QString>(m_value).trimmed().toLongLong();
    case Type::Blob:
        return toText().trimmed().toLongLong();
    case Type::Null:
        break;
    }
    return 0;
}

double SqlValue::toDouble() const
{
    switch (type()) {
    case Type::Integer:
        return static_cast<double>(std::get<qint64>(m_value));
    case Type::Real:
        return std::get<double>(m_value);
    case Type::Text:
        return std::get<QString>(m_value).trimmed().toDouble();
    case Type::Blob:
        return toText().trimmed().toDouble();
    case Type::Null:
        break;
    }
    return 0.0;
}

QString SqlValue::toText() const
{
    switch (type()) {
    case Type::Integer:
        return QString::number(std::get<qint64>(m_value));
    case Type::Real:
        return QString::number(std::get<double>(m_value), 'g', 17);
    case Type::Text:
        return std::get<QString>(m_value);
    case Type::Blob:
        return QString::fromUtf8(std::get<QByteArray>(m_value));
    case Type::Null:
        break;
    }
    return {};
}

QByteArray SqlValue::toBlob() const
{
    return type() == Type::Blob ? std::get<QByteArray>(m_value) : QByteArray();
}
