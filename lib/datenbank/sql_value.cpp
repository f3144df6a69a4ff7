#include "datenbank/sql_value.h"

qint64 SqlValue::toInt() const
{
    switch (type()) {
    case Type::Integer:
        return std::get<qint64>(m_value);
    case Type::Real:
        return static_cast<qint64>(std::get<double>(m_value));
    case Type::Text:
        return std::get<QString>(m_value).trimmed().toLongLong();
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
    case Type::Null:
        break;
    }
    return {};
}
