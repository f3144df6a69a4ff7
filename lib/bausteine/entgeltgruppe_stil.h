#pragma once

#include "app_global.h"

#include <QColor>
#include <QString>
#include <optional>

// The text colour by which a pay group is recognised in a drop-down; the whole
// group text must be one of the upper-case letters A, B, C, D, I, M, U or V.
// Any other text has no colour of its own and keeps the default text style.
APP_EXPORT std::optional<QColor> setEntgeltgruppeStyle(const QString& gruppe);
