/*
 * Checks ownership before undoing, then turns a Fehler from the deletion into a message on the
 * page, so the caller gets nullopt in both cases.
 */
#include "screens/dienste/serien_ruecknahme.h"

#include "bausteine/dienst_serie.h"
#include "fehler/fehler.h"
#include "shell/seite.h"
#include "vars_und_consts.h"

std::optional<QString> nimmSerieZurueck(Seite& seite)
{
    if (!DienstSerie::zuruecknehmbar(gewaehlteBenutzerNr))
        return std::nullopt;
    try {
        return DienstSerie::nimmZurueck();
    } catch (const Fehler& fehler) {
        seite.zeigeFehler(QStringLiteral("Die Serie konnte nicht entfernt werden."), fehler);
        return std::nullopt;
    }
}
