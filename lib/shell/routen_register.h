#pragma once

#include "app_global.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class Seite;

struct RouteEintrag {
    QString route;
    QString titel; // empty: the screen has no title from the table
    std::function<Seite*()> erzeuge;
    // Optional: work the first screen starts in other threads before it is
    // built, while start-up sets up the rest; the screen built while the
    // returned handle lives takes the results over.
    std::function<std::shared_ptr<void>()> vorarbeit = {};
    // Optional: widgets the first screen builds beforehand on the screen's
    // thread while start-up still checks the file (they read nothing); the
    // screen built while the returned handle lives takes them over.
    std::function<std::shared_ptr<void>()> vorbau = {};
};

// The routes the navigator can open. The shell knows no screen: the table is
// handed in from above (the runner, the tools and the tests install it) before
// the first screen opens.
class APP_EXPORT RoutenRegister {
public:
    static void setzeTabelle(QList<RouteEintrag> tabelle);
    static const RouteEintrag* finde(const QString& route);
    static const QList<RouteEintrag>& alle();
};
