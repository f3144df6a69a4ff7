/*
 * Joins failure and reason into one message and shows it at once, or from the event loop if the
 * page is not on top yet.
 */
#include "bausteine/stammdaten/fehler_meldung.h"

#include "shell/seite.h"

#include <QTimer>

void FehlerMeldung::zeige(Seite* seite, const QString& was, const QString& grund)
{
    const QString meldung = was + QStringLiteral("\n") + grund;
    if (seite->istObersteSeite()) {
        seite->_showSnackBar(meldung);
        return;
    }
    // With seite as context the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, seite, [seite, meldung] { seite->_showSnackBar(meldung); });
}
