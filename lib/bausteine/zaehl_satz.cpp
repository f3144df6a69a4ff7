/*
 * Words the German delete question from a count, with separate sentences for none, one and
 * several, and a further line when several users are affected.
 */
#include "bausteine/zaehl_satz.h"

#include "bausteine/zahl_text.h"

QString ZaehlSatz::bilde(qint64 anzahl, const ZaehlSatzZusatz& zusatz)
{
    if (anzahl == 0)
        return QStringLiteral("sind keine Diensteinsätze zugeordnet.😎") + zusatz.nachKeinem;
    // The singular sentence takes nothing from zusatz.
    if (anzahl == 1)
        return QStringLiteral("ist 1 Diensteinsatz zugeordnet, welcher ebenfalls entfernt wird !!🧐");
    // Each warning sign is U+26A0 with the emoji variation selector U+FE0F.
    return QStringLiteral("sind %1 Diensteinsätze zugeordnet, welche %2ebenfalls entfernt werden "
                          "!!\u26A0\uFE0F\u26A0\uFE0F")
               .arg(zahlText(anzahl))
               .arg(zusatz.vorEbenfalls) +
           zusatz.nachMehreren;
}

QString ZaehlSatz::alleBenutzerZeile(qint64 anzahl, qint64 benutzer, const QString& wo)
{
    // With 3 services of 3 users there is no line; with 5 services of 3 users it names the 3.
    if (anzahl == benutzer || benutzer <= 1)
        return {};
    return QStringLiteral("\nEs werden die Diensteinsätze aller Benutzer (%1) in %2 gelöscht.")
        .arg(zahlText(benutzer))
        .arg(wo);
}
