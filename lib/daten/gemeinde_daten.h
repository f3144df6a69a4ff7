#pragma once

#include "app_global.h"
#include "daten/gemeinde_werte.h"
#include "daten/stammdaten_tabelle.h"

// Every statement on the employers: the list, one employer, the form's insert
// and update, the default mark and the delete together with its services.
class APP_EXPORT GemeindeDaten : public StammdatenTabelle {
public:
    explicit GemeindeDaten(const QString& pfad);

    ResultRows liste() override;
    QString idSpalte() const override;
    QString defaultSpalte() const override;
    // Column gemeinde_id: the services at this employer; column benutzer_id:
    // how many different users recorded them.
    ResultRow zaehlung(qint64 id) override;
    void setzeDefault(qint64 id, bool setzen) override;
    // The services of every user at this employer go, then the employer.
    void loesche(qint64 id) override;

    // The rows of one employer (empty when there is none), all columns.
    ResultRows lade(qint64 gemeindeNr);
    // Returns the identifier the database gave the new employer; gemeindedefault keeps its default 0.
    qint64 fuegeHinzu(const GemeindeWerte& werte);
    // False when no employer has this number. The default mark is not touched.
    bool aktualisiere(qint64 gemeindeNr, const GemeindeWerte& werte);

private:
    QString m_pfad;
};
