#pragma once

#include "app_global.h"
#include "daten/entgelt_werte.h"
#include "daten/stammdaten_tabelle.h"

// Every statement on the pay rates: the list, one rate, the form's insert and
// update, the default mark, the delete together with its services and the
// standard catalogue.
class APP_EXPORT EntgeltDaten : public StammdatenTabelle {
public:
    // The list, lade(), the default mark and the delete come from StammdatenTabelle.
    explicit EntgeltDaten(const QString& pfad);

    // zaehlung(): column entgelt_id the services recorded with this rate,
    // column benutzer_id how many different users recorded them. loesche()
    // takes the services of every user with this rate.

    // A new rate is never the default; its colour slots stay NULL.
    qint64 fuegeHinzu(const EntgeltWerte& werte);
    // Changes group, kind and factor; default mark and colours stay. False when no rate has this number.
    bool aktualisiere(qint64 entgeltNr, const EntgeltWerte& werte);

    // Inserts the 29 rates of the standard catalogue, the third one as the
    // default. All of them or none: a failure leaves the table as it was.
    void addEntgelltList();
};
