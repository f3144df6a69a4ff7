#pragma once

#include "app_global.h"
#include "daten/benutzer_werte.h"
#include "daten/stammdaten_tabelle.h"

// Every statement on the users: the list, one user, the form's insert and
// update, the default mark and the delete together with the user's services.
class APP_EXPORT BenutzerDaten : public StammdatenTabelle {
public:
    explicit BenutzerDaten(const QString& pfad);

    ResultRows liste() override;
    QString idSpalte() const override;
    QString defaultSpalte() const override;
    // The services of the user; the count is read under "COUNT(benutzer_id)".
    ResultRow zaehlung(qint64 id) override;
    void setzeDefault(qint64 id, bool setzen) override;
    void loesche(qint64 id) override;

    // The rows of one user (empty when there is none), all columns.
    ResultRows lade(qint64 benutzerNr);
    // Returns the identifier the database gave the new user; benutzer_default keeps its default 0.
    qint64 fuegeHinzu(const BenutzerWerte& werte);
    // False when no user has this number. The default mark is not touched.
    bool aktualisiere(qint64 benutzerNr, const BenutzerWerte& werte);

private:
    QString m_pfad;
};
