/*
 * Builds each check as a closure that holds its own copy of the message, so a field can keep it
 * and run it again later. Only pflicht rejects the empty text.
 */
#include "bausteine/feld_pruefungen.h"

#include "bausteine/datum_eingabe_formatierer.h"
#include "bausteine/email_check.h"
#include "bausteine/feld_werte.h"

FeldPruefung FeldPruefungen::pflicht(const QString& meldung)
{
    return [meldung](const QString& text) { return text.isEmpty() ? meldung : QString(); };
}

FeldPruefung FeldPruefungen::email()
{
    return [](const QString& text) {
        if (text.isEmpty() || EmailCheck::istGueltig(text))
            return QString();
        return QStringLiteral("Ungültige E-Mailadresse");
    };
}

FeldPruefung FeldPruefungen::dezimal(const QString& meldung)
{
    return [meldung](const QString& text) {
        // The optional is tested for presence, not for its value, so "0" passes.
        return text.isEmpty() || FeldWerte::dezimal(text) ? QString() : meldung;
    };
}

FeldPruefung FeldPruefungen::datum(const QString& meldung)
{
    return [meldung](const QString& text) {
        if (text.isEmpty())
            return QString();
        // The length test comes first, so a partial date such as "1.2.2024" (8 characters) fails
        // without being converted.
        if (text.size() != 10 || !isValidDate(convertDatumZuDate(text)))
            return meldung;
        // Stored as the number yyyymmdd, a year below 1000 loses its leading
        // zero and reads back as no date at all.
        if (text.mid(6, 4).toInt() < 1000)
            return QStringLiteral("Bitte ein Jahr ab 1000 eingeben.");
        return QString();
    };
}
