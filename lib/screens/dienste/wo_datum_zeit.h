#pragma once

#include "app_global.h"

#include <QDateTime>
#include <QString>
#include <optional>

// A stored service time (milliseconds since 1970-01-01 00:00 UTC) as the
// service screens show it: the local date by the skeleton "yMMMEd" and the
// time "HH:mm" in German, "Mo., 15. Jan. 2024 14:30". A value no calendar
// date can stand for gives "".
APP_EXPORT QString convertIntToWoDateTime(qint64 millisekunden);

// The local date-time a stored service time stands for, the one rule of
// every service screen: none beyond 100 000 000 days either side of 1970,
// where the list shows "" too, or for no date Qt can name.
APP_EXPORT std::optional<QDateTime> alsOrtszeit(qint64 millisekunden);
