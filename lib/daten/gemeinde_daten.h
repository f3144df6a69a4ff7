#pragma once

#include "app_global.h"
#include "daten/gemeinde_werte.h"
#include "daten/stammdaten_tabelle.h"

// Every statement on the employers: the list, one employer, the form's insert
// and update, the default mark and the delete together with its services.
class APP_EXPORT GemeindeDaten : public StammdatenTabelle {
public:
    // The list, lade(), the default mark and the delete come from StammdatenTabelle.
    explicit GemeindeDaten(const QString& pfad);

    // zaehlung(): column gemeinde_id the services at this employer, column
    // benutzer_id how many different users recorded them. loesche() takes the
    // services of every user at this employer.

    // Returns the identifier the database gave the new employer; gemeindedefault keeps its default 0.
    qint64 fuegeHinzu(const GemeindeWerte& werte);
    // False when no employer has this number. The default mark is not touched.
    bool aktualisiere(qint64 gemeindeNr, const GemeindeWerte& werte);
};
