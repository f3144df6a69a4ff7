#pragma once

#include "app_global.h"
#include "daten/benutzer_daten.h"
#include "screens/stammdaten/stammdaten_listen_seite.h"

// All users (the musicians) as cards; adds, edits, marks the default user and
// deletes a user together with the services recorded for it.
class APP_EXPORT BenutzerSeite : public StammdatenListenSeite {
    Q_OBJECT
public:
    explicit BenutzerSeite(QWidget* parent = nullptr);

    // The records as last loaded, in the order the database returned them.
    const QList<Benutzer>& benutzerListe() const { return m_benutzer; }

protected:
    QList<Eintrag> ladeEintraege() override;
    QString defaultMeldung(int position) const override;
    LoeschFrage loeschFrage(int position, const LoeschZaehlung& zaehlung) const override;
    void vorHinzufuegen() override;
    void vorBearbeiten(int position) override;

private:
    BenutzerDaten m_tabelle;
    QList<Benutzer> m_benutzer;
};
