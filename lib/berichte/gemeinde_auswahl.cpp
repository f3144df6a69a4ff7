/*
 * Turns ids into ticks by employer position: employers 3, 7, 9 with ids 9, 5, 3 give true, false,
 * true and unbekannt 5. Repeated ids change nothing.
 */
#include "berichte/gemeinde_auswahl.h"

GemeindeAuswahl GemeindeAuswahl::nachIds(const QList<BerichtGemeinde>& gemeinden, const QList<qint64>& ids)
{
    GemeindeAuswahl auswahl;
    QList<qint64> vorhanden;
    for (const BerichtGemeinde& gemeinde : gemeinden) {
        const qint64 id = gemeinde.gemeindeId;
        auswahl.haken.append(ids.contains(id));
        vorhanden.append(id);
    }
    for (const qint64 id : ids) {
        if (!vorhanden.contains(id)) {
            auswahl.unbekannt = id;
            break;
        }
    }
    return auswahl;
}
