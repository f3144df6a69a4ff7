#pragma once

#include "app_global.h"

#include <QString>
#include <functional>

class Seite;

struct RouteEintrag {
    QString route;
    QString titel; // empty: the screen has no title from the table
    std::function<Seite*()> erzeuge;
};

// The route table: every route name, the screen it creates and the title it shows.
class APP_EXPORT Routes {
public:
    static const RouteEintrag* finde(const QString& route);
    static const QList<RouteEintrag>& alle();
};
