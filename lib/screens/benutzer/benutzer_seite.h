#pragma once

#include "app_global.h"
#include "screens/stammdaten/stammdaten_listen_seite.h"

// All users (the musicians) as cards; adds, edits, marks the default user and
// deletes a user together with the services recorded for it.
class APP_EXPORT BenutzerSeite : public StammdatenListenSeite {
    Q_OBJECT
public:
    explicit BenutzerSeite(QWidget* parent = nullptr);

    // True when the row at position has benutzer_default 1.
    bool istDefaultBenutzer(int position) const { return istDefault(position); }
    void changeDefaultBenutzer(int position, qint64 benutzerId, bool setzen)
    {
        changeDefault(position, benutzerId, setzen);
    }

protected:
    QString kartenTitel(const ResultRow& zeile) const override;
    QString kartenText(const ResultRow& zeile) const override;
    QString defaultMeldung(const ResultRow& zeile) const override;
    LoeschFrage loeschFrage(const ResultRow& zeile, const ResultRow& zaehlung) const override;
    void vorHinzufuegen() override;
    void vorBearbeiten(const ResultRow& zeile) override;
};
