#pragma once

#include "app_global.h"
#include "daten/abrechnungs_dienst.h"
#include "daten/chor_anzahl.h"
#include "daten/gruppen_anzahl.h"
#include "daten/mehrdauer_dienst.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Database;

// The one connection a report reads its statements through while it writes
// one document, and the one reader of each statement's rows. The reports
// keep their statements' texts; the connection and the column names the
// texts give stay here, in the data units. Every failure throws Fehler.
class APP_EXPORT BerichtVerbindung {
public:
    explicit BerichtVerbindung(const QString& pfad);
    ~BerichtVerbindung();
    BerichtVerbindung(const BerichtVerbindung&) = delete;
    BerichtVerbindung& operator=(const BerichtVerbindung&) = delete;

    // How many KiB of pages the connection keeps in memory; SQLite's own
    // default is 2 MiB.
    void setzeSeitenspeicher(int kibibyte);

    // The PDF report's statements, their rows in the order the database
    // gives them: the services per pay group (AnzABCDid, gruppe) ...
    QList<GruppenAnzahl> gruppenAnzahlen(const QString& statement);
    // ... the rehearsals per choir group by duration (gruppe, mind90,
    // mind60, unter60) ...
    QList<ChorAnzahl> chorAnzahlen(const QString& statement);
    // ... the smallest factor of a group (Minimum; none when it is NULL) ...
    std::optional<double> minimum(const QString& statement);
    // ... and the casual services with extra duration (datum_von, Dienstart,
    // stundenFaktor).
    QList<MehrdauerDienst> mehrdauerDienste(const QString& statement);

    // The pay statement's services (datum_von, gruppe, Dienstart,
    // stundenFaktor, km, bemerkung), one at a time while the statement steps: they go
    // straight into the workbook and are never held as a list.
    void durchlaufeAbrechnung(const QString& statement,
                              const std::function<void(const AbrechnungsDienst&)>& jederDienst);

private:
    std::unique_ptr<Database> m_db;
};
