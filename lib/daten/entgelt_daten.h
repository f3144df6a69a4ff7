#pragma once

#include "app_global.h"
#include "daten/entgelt_werte.h"
#include "daten/stammdaten_tabelle.h"

// Every statement on the pay rates: the list, one rate, the form's insert and
// update, the default mark, the delete together with its services and the
// standard catalogue.
class APP_EXPORT EntgeltDaten : public StammdatenTabelle {
public:
    explicit EntgeltDaten(const QString& pfad);

    ResultRows liste() override;
    QString idSpalte() const override;
    QString defaultSpalte() const override;
    // Column entgelt_id: the services recorded with this rate; column
    // benutzer_id: how many different users recorded them.
    ResultRow zaehlung(qint64 id) override;
    void setzeDefault(qint64 id, bool setzen) override;
    // The services of every user with this rate go, then the rate.
    void loesche(qint64 id) override;

    // The rows of one rate (empty when there is none), all columns.
    ResultRows lade(qint64 entgeltNr);
    // A new rate is never the default; its colour slots stay NULL.
    qint64 fuegeHinzu(const EntgeltWerte& werte);
    // Changes group, kind and factor; default mark and colours stay. False when no rate has this number.
    bool aktualisiere(qint64 entgeltNr, const EntgeltWerte& werte);

    // Inserts the 29 rates of the standard catalogue, the third one as the
    // default. All of them or none: a failure leaves the table as it was.
    void addEntgelltList();

private:
    QString m_pfad;
};
