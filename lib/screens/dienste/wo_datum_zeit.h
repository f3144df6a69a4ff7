#pragma once

#include "app_global.h"

#include <QString>

// A stored service time (milliseconds since 1970-01-01 00:00 UTC) as the
// service screens show it: the local date by the skeleton "yMMMEd" and the
// time "HH:mm" in German, "Mo., 15. Jan. 2024 14:30". A value no calendar
// date can stand for gives "".
APP_EXPORT QString convertIntToWoDateTime(qint64 millisekunden);
