#pragma once

#include "app_global.h"
#include "daten/entgelt.h"
#include "daten/stammdaten_tabelle.h"

// Every statement on the pay rates: the list, one rate, the form's insert and
// update, the default mark, the delete together with its services and the
// standard catalogue.
class APP_EXPORT EntgeltDaten : public StammdatenTabelle {
public:
    // The default mark, the count and the delete come from StammdatenTabelle.
    explicit EntgeltDaten(const QString& pfad);

    Datenart art() const override { return Datenart::Entgelte; }

    // Every pay rate, in the order the database returns them.
    QList<Entgelt> alle();
    // One pay rate; none when no rate has this number.
    std::optional<Entgelt> lade(qint64 entgeltNr);
    // The one reader of a row of EntgeltTabelle (all columns).
    static Entgelt ausZeile(const ResultRow& zeile);

    // loesche() takes the services of every user with this rate.

    // A new rate is never the default; its colour slots stay NULL.
    qint64 fuegeHinzu(const Entgelt& entgelt);
    // Changes group, kind and factor; default mark and colours stay. False when no rate has this number.
    bool aktualisiere(qint64 entgeltNr, const Entgelt& entgelt);

    // Inserts the 29 rates of the standard catalogue, the third one as the
    // default. All of them or none: a failure leaves the table as it was.
    void addEntgelltList();
};
