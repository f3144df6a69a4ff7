#pragma once

#include "app_global.h"
#include "daten/dienst_werte.h"
#include "datenbank/result_row.h"

#include <optional>

// Every statement on the recorded services: the count and the insert of the
// entry form, the list of one user's services, the delete, the edit screen's
// load and update, and the raw row for undoing a delete.
class APP_EXPORT DiensteDaten {
public:
    explicit DiensteDaten(const QString& pfad);

    // Services recorded for the user; 0 when no user is selected.
    qint64 anzahl(std::optional<qint64> benutzerNr);
    // Stores the service with its duration (end minus start, negative when the
    // end lies before the start); returns the new dienste_id.
    qint64 fuegeHinzu(qint64 benutzerNr, const DienstWerte& werte);

    // The user's services joined with user, employer and pay rate, in the order
    // the database returns them; columns benutzer_id, dienste_id, datum_von,
    // datum_bis, NutzerName, GemeindeName, entgelt_id, Dienstart, gruppe.
    // Empty when no user is selected; a service whose user, employer or pay
    // rate is missing is not listed.
    ResultRows diensteListe(std::optional<qint64> benutzerNr);
    void loesche(qint64 dienstId);

    // One service for the edit screen, with the columns of diensteListe and
    // km, bemerkung and gemeinde_id; empty when the service or one of its
    // master records is missing.
    ResultRows ladeDienst(qint64 dienstId);
    // Writes employer, pay rate, times, duration, km and remark; the user stays.
    // False when there is no such service.
    bool aktualisiere(qint64 dienstId, const DienstWerte& werte);

    // The stored row with every column of Dienste, for undoing a delete.
    std::optional<ResultRow> zeile(qint64 dienstId);
    // Writes a row read by zeile() back under its own dienste_id. Fails, and
    // changes nothing, when that identifier is taken again.
    void stelleWiederHer(const ResultRow& zeile);

private:
    QString m_pfad;
};
