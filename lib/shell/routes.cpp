/*
 * Maps route names to titles and screen factories in one constant table, built on the first call
 * of alle(). finde() returns a pointer into that table, which later calls leave valid, or nullptr
 * for an unknown name.
 */
#include "shell/routes.h"

#include "alle_dienste_seite.h"
#include "screens/benutzer/benutzer_add_seite.h"
#include "screens/benutzer/benutzer_seite.h"
#include "screens/ueber_mich/ueber_mich_seite.h"

#include <QList>

const QList<RouteEintrag>& Routes::alle()
{
    // No screen is built here: each call of erzeuge makes a new one. Adding and editing a user
    // share BenutzerAddSeite and differ only in route and title.
    static const QList<RouteEintrag> tabelle = {
        {QStringLiteral("/"), QString(), [] { return new AlleDiensteSeite; }},
        {QStringLiteral("/goto_ueber_mich"), QString(), [] { return new UeberMichSeite; }},
        {QStringLiteral("/add_benutzer"), QStringLiteral("Benutzer hinzufügen"),
         [] { return new BenutzerAddSeite; }},
        {QStringLiteral("/edit_benutzer"), QStringLiteral("Benutzer bearbeiten"),
         [] { return new BenutzerAddSeite; }},
        {QStringLiteral("/goto_benutzer"), QStringLiteral("Benutzer verwalten"),
         [] { return new BenutzerSeite; }},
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
