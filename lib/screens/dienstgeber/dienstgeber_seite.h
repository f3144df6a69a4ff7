#pragma once

#include "app_global.h"
#include "daten/gemeinde_daten.h"
#include "screens/stammdaten/stammdaten_listen_seite.h"

class InfoButton;

// All employers (parishes and other places of service) as cards; adds, edits,
// marks the default employer and deletes an employer together with the
// services of every user recorded there.
class APP_EXPORT DienstgeberSeite : public StammdatenListenSeite {
    Q_OBJECT
public:
    explicit DienstgeberSeite(QWidget* parent = nullptr);

    // The records as last loaded, in the order the database returned them.
    const QList<Gemeinde>& gemeindeListe() const { return m_gemeinden; }
    // The information icon of the title bar.
    InfoButton* infoButton() const { return m_info; }

protected:
    QList<Eintrag> ladeEintraege() override;
    QString defaultMeldung(int position) const override;
    LoeschFrage loeschFrage(int position, const LoeschZaehlung& zaehlung) const override;
    void vorHinzufuegen() override;
    void vorBearbeiten(int position) override;
    void vorLoeschen(int position) override;

private:
    GemeindeDaten m_tabelle;
    QList<Gemeinde> m_gemeinden;
    InfoButton* m_info;
};
