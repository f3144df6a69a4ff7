/*
 * Keeps one process-wide route table, replaced as a whole by setzeTabelle() and searched from the
 * front by finde(), so the first of two equal routes wins.
 */
#include "shell/routen_register.h"

namespace {
QList<RouteEintrag>& tabelle()
{
    static QList<RouteEintrag> eintraege;
    return eintraege;
}
} // namespace

void RoutenRegister::setzeTabelle(QList<RouteEintrag> neu)
{
    // Pointers returned by finde() before this assignment are no longer valid after it.
    tabelle() = std::move(neu);
}

const RouteEintrag* RoutenRegister::finde(const QString& route)
{
    for (const RouteEintrag& eintrag : tabelle())
        if (eintrag.route == route)
            return &eintrag;
    return nullptr;
}

const QList<RouteEintrag>& RoutenRegister::alle()
{
    return tabelle();
}
