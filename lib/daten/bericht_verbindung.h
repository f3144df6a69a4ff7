#pragma once

#include "app_global.h"
#include "daten/abrechnungs_dienst.h"
#include "daten/chor_anzahl.h"
#include "daten/dienste_auswahl.h"
#include "daten/gruppen_anzahl.h"
#include "daten/mehrdauer_dienst.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Database;

// The one connection a report reads its statements through while it writes
// one document, each statement a named operation and each row read into its
// record here; the statements' texts are BerichtAnweisungen's. Every
// failure throws Fehler.
class APP_EXPORT BerichtVerbindung {
public:
    explicit BerichtVerbindung(const QString& pfad);
    ~BerichtVerbindung();
    BerichtVerbindung(const BerichtVerbindung&) = delete;
    BerichtVerbindung& operator=(const BerichtVerbindung&) = delete;

    // How many KiB of pages the connection keeps in memory; SQLite's own
    // default is 2 MiB.
    void setzeSeitenspeicher(int kibibyte);

    // The PDF form's loads, their rows in the order the database gives
    // them: the services per pay group ...
    QList<GruppenAnzahl> gruppenAnzahlen(const DiensteAuswahl& auswahl);
    // ... the rehearsals per choir group by duration ...
    QList<ChorAnzahl> chorAnzahlen(const DiensteAuswahl& auswahl);
    // ... the smallest hour factor of group D (none when there is none) ...
    std::optional<double> minimumD();
    // ... and the casual services that count more hours than minimumD.
    QList<MehrdauerDienst> mehrdauerDienste(const DiensteAuswahl& auswahl, std::optional<double> minimumD);

    // The services of one workbook sheet, one at a time while the statement
    // steps: they go straight into the workbook and are never held as a list.
    void durchlaufeAbrechnung(const DiensteAuswahl& auswahl,
                              const std::function<void(const AbrechnungsDienst&)>& jederDienst);

private:
    std::unique_ptr<Database> m_db;
};
