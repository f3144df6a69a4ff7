#include "shell/routes.h"

#include "alle_dienste_seite.h"
#include "screens/ueber_mich/ueber_mich_seite.h"

#include <QList>

const QList<RouteEintrag>& Routes::alle()
{
    static const QList<RouteEintrag> tabelle = {
        {QStringLiteral("/"), QString(), [] { return new AlleDiensteSeite; }},
        {QStringLiteral("/goto_ueber_mich"), QString(), [] { return new UeberMichSeite; }},
    };
    return tabelle;
}

const RouteEintrag* Routes::finde(const QString& route)
{
    for (const RouteEintrag& eintrag : alle())
        if (eintrag.route == route)
            return &eintrag;
    return nullptr;
}
