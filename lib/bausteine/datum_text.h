#pragma once

#include "app_global.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Calendar dates as German texts through ICU's pattern generator, for
// example the skeleton "yMd" gives "3.9.2024".
class APP_EXPORT DatumText {
public:
    static QString skeleton(const QDate& date, const QString& skeleton);
    static QString yMd(const QDate& date) { return skeleton(date, QStringLiteral("yMd")); }
    // The local wall-clock date and time of zeitpunkt, for skeletons with a
    // time of day such as "Hm" ("14:30").
    static QString skeleton(const QDateTime& zeitpunkt, const QString& skeleton);
    // "15. März 2025 14:30": the skeleton "yMMMMd", a blank, and "Hm".
    static QString datumUndUhrzeit(const QDateTime& zeitpunkt);
};
