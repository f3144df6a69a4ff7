#pragma once

#include "app_global.h"

#include <QDate>
#include <QString>

// Calendar dates as German texts through ICU's pattern generator, for
// example the skeleton "yMd" gives "3.9.2024".
class APP_EXPORT DatumText {
public:
    static QString skeleton(const QDate& date, const QString& skeleton);
    static QString yMd(const QDate& date) { return skeleton(date, QStringLiteral("yMd")); }
};
