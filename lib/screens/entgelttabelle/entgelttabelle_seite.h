#pragma once

#include "app_global.h"
#include "screens/stammdaten/stammdaten_listen_seite.h"

// All pay rates as cards (without the group colours); adds, edits, marks the
// default rate and deletes a rate together with the services of every user
// recorded with it.
class APP_EXPORT EntgeltTabelleSeite : public StammdatenListenSeite {
    Q_OBJECT
public:
    explicit EntgeltTabelleSeite(QWidget* parent = nullptr);

    const ResultRows& entgeltListe() const { return zeilen(); }
    // True when the row at position has entgeltDefault 1.
    bool istDefaultEntgeltTabelle(int position) const { return istDefault(position); }
    void changeDefaultEntgeltTabelle(int position, qint64 entgeltId, bool setzen)
    {
        changeDefault(position, entgeltId, setzen);
    }

protected:
    QString kartenTitel(const ResultRow& zeile) const override;
    QString kartenText(const ResultRow& zeile) const override;
    QString defaultMeldung(const ResultRow& zeile) const override;
    LoeschFrage loeschFrage(const ResultRow& zeile, const ResultRow& zaehlung) const override;
    void vorHinzufuegen() override;
    void vorBearbeiten(const ResultRow& zeile) override;
};
