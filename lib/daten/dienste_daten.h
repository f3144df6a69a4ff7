#pragma once

#include "app_global.h"
#include "daten/dienst.h"
#include "daten/dienst_listen_zeile.h"
#include "daten/spalten_leser.h"
#include "datenbank/result_row.h"

#include <QList>
#include <optional>

class Database;

// Every statement on the recorded services: the count and the insert of the
// entry form, the list of one user's services, the delete, the edit screen's
// load and update, and the stored service for undoing a delete.
class APP_EXPORT DiensteDaten {
public:
    explicit DiensteDaten(const QString& pfad);

    // Services recorded for the user; 0 when no user is selected.
    qint64 anzahl(std::optional<qint64> benutzerNr);
    // Stores the service with its duration (end minus start, negative when the
    // end lies before the start); returns the new dienste_id.
    // The user, the id and the stored duration of the record are not written.
    qint64 fuegeHinzu(qint64 benutzerNr, const Dienst& dienst);
    // Whether the user has a service with this employer, pay rate and start
    // already: the same service recorded twice. Looked up by index.
    bool istErfasst(qint64 benutzerNr, const Dienst& dienst);

    // What storing a series came to: the new dienste_ids in the order of the
    // services, and how many were left out as recorded already.
    struct SerienErgebnis {
        QList<qint64> ids;
        int schonErfasst = 0;
    };
    // Stores the services of a series in one transaction, all or none, each
    // as fuegeHinzu() stores one; one that istErfasst() is left out.
    SerienErgebnis fuegeSerieHinzu(qint64 benutzerNr, const QList<Dienst>& dienste);
    // Deletes these services in one transaction (a series taken back); how
    // many of them were there.
    int loescheAlle(const QList<qint64>& dienstIds);

    // The user's services joined with user, employer and pay rate, with their
    // remarks (which the list searches), in the order the database returns them. Empty when no user is
    // selected; a service whose user, employer or pay rate is missing is not listed.
    QList<DienstListenZeile> diensteListe(std::optional<qint64> benutzerNr);
    void loesche(qint64 dienstId);

    // One service for the edit screen; none when the service or one of its
    // master records is missing.
    std::optional<DienstZumBearbeiten> ladeDienst(qint64 dienstId);
    // Writes employer, pay rate, times, duration, km and remark; the user stays.
    // False when there is no such service. With wieGeladen, what the edit
    // screen loaded: a field the user left as it was keeps its stored value
    // and type (a NULL km stays NULL), and the duration is written anew only
    // when a time changed.
    bool aktualisiere(qint64 dienstId, const Dienst& dienst,
                      const std::optional<DienstZumBearbeiten>& wieGeladen = std::nullopt);

    // The stored service with every column of Dienste, for undoing a delete.
    std::optional<Dienst> dienst(qint64 dienstId);
    // Writes a service read by dienst() back under its own dienste_id, every
    // column as it was stored. Fails, and changes nothing, when that
    // identifier is taken again.
    void stelleWiederHer(const Dienst& dienst);

    // The one readers of the rows of the list, the edit screen and Dienste.
    static DienstListenZeile listenZeileAus(const SpaltenLeser& z);
    static Dienst dienstAus(const ResultRow& zeile);

private:
    static qint64 fuegeEinHinzu(Database& db, qint64 benutzerNr, const Dienst& dienst);

    QString m_pfad;
};
