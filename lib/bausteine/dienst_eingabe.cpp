#include "bausteine/dienst_eingabe.h"

#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formular_feld.h"

DienstEingabe::DienstEingabe(DatumZeitFeld* beginn, DatumZeitFeld* ende, FormularFeld* km,
                             FormularFeld* bemerkung)
    : m_beginn(beginn)
    , m_ende(ende)
    , m_km(km)
    , m_bemerkung(bemerkung)
{
    m_beginn->setPruefung(&DienstEingabe::beginnMeldung);
    m_ende->setPruefung(
        [beginn](const std::optional<QDateTime>& wert) { return endeMeldung(wert, beginn->wert()); });
    // Most services end on the day they begin, or just after midnight: the
    // end's time alone is enough.
    m_ende->setUhrzeitBezug([beginn] { return beginn->wert(); },
                            QStringLiteral("Für eine Uhrzeit allein zuerst den Dienstbeginn festlegen."));
}

QString DienstEingabe::beginnMeldung(const std::optional<QDateTime>& beginn)
{
    return beginn ? QString() : QStringLiteral("Dienstbeginn festlegen!");
}

QString DienstEingabe::endeMeldung(const std::optional<QDateTime>& ende,
                                   const std::optional<QDateTime>& beginn)
{
    if (!ende)
        return QStringLiteral("Irgendwann muss auch einmal Schluss sein😎");
    // Stored, such a service would count with a negative duration in both
    // reports. Without a start there is nothing to compare: its own message says so.
    if (beginn && *ende < *beginn)
        return QStringLiteral("Das Dienstende liegt vor dem Dienstbeginn.");
    return QString();
}

DatumZeitFeld* DienstEingabe::pruefen() const
{
    // Both run, so that both messages show at once.
    const bool beginnGut = m_beginn->pruefen().isEmpty();
    const bool endeGut = m_ende->pruefen().isEmpty();
    if (!beginnGut)
        return m_beginn;
    return endeGut ? nullptr : m_ende;
}

void DienstEingabe::meldungenLoeschen() const
{
    m_beginn->setFehler(QString());
    m_ende->setFehler(QString());
}

Dienst DienstEingabe::werte(qint64 gemeindeNr, qint64 entgeltNr) const
{
    return werte(gemeindeNr, entgeltNr, *m_beginn->wert(), *m_ende->wert(), m_km->text(),
                 m_bemerkung->text());
}

Dienst DienstEingabe::werte(qint64 gemeindeNr, qint64 entgeltNr, const QDateTime& beginn,
                            const QDateTime& ende, const QString& km, const QString& bemerkung)
{
    Dienst w;
    w.gemeindeNr = gemeindeNr;
    w.entgeltNr = entgeltNr;
    // A QDateTime holds whole milliseconds, so these are the instant's
    // milliseconds rounded towards the past, before 1970 too.
    w.datumVon = beginn.toMSecsSinceEpoch();
    w.datumBis = ende.toMSecsSinceEpoch();
    w.km = km;
    w.bemerkung = bemerkung;
    return w;
}
