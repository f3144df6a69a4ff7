#pragma once

#include "app_global.h"
#include "daten/benutzer_werte.h"
#include "daten/stammdaten_tabelle.h"

// Every statement on the users: the list, one user, the form's insert and
// update, the default mark and the delete together with the user's services.
class APP_EXPORT BenutzerDaten : public StammdatenTabelle {
public:
    // The list, lade(), the default mark and the delete come from StammdatenTabelle.
    explicit BenutzerDaten(const QString& pfad);

    // zaehlung(): the services of the user, read under "COUNT(benutzer_id)".

    // Returns the identifier the database gave the new user; benutzer_default keeps its default 0.
    qint64 fuegeHinzu(const BenutzerWerte& werte);
    // False when no user has this number. The default mark is not touched.
    bool aktualisiere(qint64 benutzerNr, const BenutzerWerte& werte);
};
