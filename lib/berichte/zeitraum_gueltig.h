#pragma once

#include "app_global.h"

#include <QDateTime>
#include <optional>

// Whether start and end make a period the reports can use: an end before the
// start selects nothing and would yield empty statements that look like
// success. A missing or invalid bound does not restrict; equal bounds are valid.
APP_EXPORT bool zeitraumGueltig(const std::optional<QDateTime>& start, const std::optional<QDateTime>& ende);
