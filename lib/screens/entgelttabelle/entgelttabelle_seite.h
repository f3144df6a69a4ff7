#pragma once

#include "app_global.h"
#include "daten/entgelt_daten.h"
#include "screens/stammdaten/stammdaten_listen_seite.h"

// All pay rates as cards (without the group colours); adds, edits, marks the
// default rate and deletes a rate together with the services of every user
// recorded with it.
class APP_EXPORT EntgeltTabelleSeite : public StammdatenListenSeite {
    Q_OBJECT
public:
    explicit EntgeltTabelleSeite(QWidget* parent = nullptr);

    // The records as last loaded, in the order the database returned them.
    const QList<Entgelt>& entgeltListe() const { return m_entgelte; }

protected:
    QList<Eintrag> ladeEintraege() override;
    QString defaultMeldung(int position) const override;
    LoeschFrage loeschFrage(int position, const LoeschZaehlung& zaehlung) const override;
    void vorHinzufuegen() override;
    void vorBearbeiten(int position) override;

private:
    EntgeltDaten m_tabelle;
    QList<Entgelt> m_entgelte;
};
