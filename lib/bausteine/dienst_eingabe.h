#pragma once

#include "app_global.h"
#include "daten/dienst.h"

#include <QDateTime>
#include <QString>
#include <optional>

class DatumZeitFeld;
class FormularFeld;

// The rules of the fields a service is entered in, the same on the home
// screen (a new service) and on the edit screen (a recorded one): start and
// end are required, the end may not lie before the start, and what is written
// is taken from the fields as they stand. Text in a date-time field that names
// no time (a wrong date, a time the clocks skip when summer time begins, a
// time out of range) is the field's own reading and fails before these rules.
//
// A screen binds its fields once; the checks then run with the fields'
// pruefen() and show under them.
class APP_EXPORT DienstEingabe {
public:
    DienstEingabe(DatumZeitFeld* beginn, DatumZeitFeld* ende, FormularFeld* km, FormularFeld* bemerkung);

    // Runs the checks of start and end and shows their messages; returns the
    // first field that failed, or nullptr when both pass.
    DatumZeitFeld* pruefen() const;
    // Takes the messages away, as after a reset.
    void meldungenLoeschen() const;

    // What a service with this employer and pay rate is written with; only
    // after pruefen() passed.
    Dienst werte(qint64 gemeindeNr, qint64 entgeltNr) const;

    // The rules themselves: the message under each field, "" when it passes.
    static QString beginnMeldung(const std::optional<QDateTime>& beginn);
    static QString endeMeldung(const std::optional<QDateTime>& ende, const std::optional<QDateTime>& beginn);
    static Dienst werte(qint64 gemeindeNr, qint64 entgeltNr, const QDateTime& beginn, const QDateTime& ende,
                        const QString& km, const QString& bemerkung);

private:
    DatumZeitFeld* m_beginn;
    DatumZeitFeld* m_ende;
    FormularFeld* m_km;
    FormularFeld* m_bemerkung;
};
