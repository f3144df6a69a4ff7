#pragma once

#include "app_global.h"
#include "screens/stammdaten/stammdaten_listen_seite.h"

class InfoButton;

// All employers (parishes and other places of service) as cards; adds, edits,
// marks the default employer and deletes an employer together with the
// services of every user recorded there.
class APP_EXPORT DienstgeberSeite : public StammdatenListenSeite {
    Q_OBJECT
public:
    explicit DienstgeberSeite(QWidget* parent = nullptr);

    const ResultRows& gemeindeListe() const { return zeilen(); }
    // True when the row at position has gemeindedefault 1.
    bool istDefaultGemeinde(int position) const { return istDefault(position); }
    void changeDefaultGemeinde(int position, qint64 gemeindeId, bool setzen)
    {
        changeDefault(position, gemeindeId, setzen);
    }
    // The information icon of the title bar.
    InfoButton* infoButton() const { return m_info; }

protected:
    QString kartenTitel(const ResultRow& zeile) const override;
    QString kartenText(const ResultRow& zeile) const override;
    QString defaultMeldung(const ResultRow& zeile) const override;
    LoeschFrage loeschFrage(const ResultRow& zeile, const ResultRow& zaehlung) const override;
    void vorHinzufuegen() override;
    void vorBearbeiten(const ResultRow& zeile) override;
    void vorLoeschen(const ResultRow& zeile) override;

private:
    InfoButton* m_info;
};
