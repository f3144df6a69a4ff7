#pragma once

#include "datenbank/sql_value.h"

#include <optional>

// A form value that may be missing is bound as NULL, otherwise by its own type.
template <typename T> SqlValue optionalerWert(const std::optional<T>& wert)
{
    return wert ? SqlValue(*wert) : SqlValue();
}
