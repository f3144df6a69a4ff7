/*
 * Turns the year's figures into German text without keeping any state. Amounts, hours and km all
 * go through zahl, so they share one way of rounding. The sentences on the allowance take the pay
 * from JahresUebersicht::verguetung, which has no value without an hourly rate, and each handles
 * that case itself.
 */
#include "jahresuebersicht/jahres_texte.h"

#include "jahresuebersicht/jahres_uebersicht.h"

#include <QLocale>
#include <cmath>

QString JahresTexte::zahl(double wert, int stellen, bool gruppieren)
{
    // Rounded once, in whole units of the last place, so that 0.125 € does not
    // become 0,12 € for being stored as 0.12499….
    const double faktor = std::pow(10.0, stellen);
    // 2140.5 with two places becomes 214050 units, which split into 2140 and 50 and read
    // "2.140,50".
    const long long einheiten = std::llround(wert * faktor);
    // The sign is kept apart because the whole part can lose it: -0.5 with one place is -5 units
    // with a whole part of 0. A value that rounds to 0 units, such as -0.004 with two places, gets
    // no minus.
    const long long betrag = einheiten < 0 ? -einheiten : einheiten;
    const long long ganz = betrag / static_cast<long long>(faktor);
    const long long rest = betrag % static_cast<long long>(faktor);
    QLocale deutsch(QLocale::German, QLocale::Germany);
    if (!gruppieren)
        deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = deutsch.toString(ganz);
    if (einheiten < 0)
        text.prepend(QLatin1Char('-'));
    // The remainder has lost its leading zeros: 7.05 leaves 5, which must be written as "05".
    if (stellen > 0)
        text += QLatin1Char(',') + QString::number(rest).rightJustified(stellen, QLatin1Char('0'));
    return text;
}

QString JahresTexte::monat(int monat)
{
    static const char* const namen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // A month outside 1 to 12 gives an empty text instead of reading past the table.
    return monat >= 1 && monat <= 12 ? QString::fromUtf8(namen[monat - 1]) : QString();
}

QString JahresTexte::monatKurz(int monat)
{
    static const char* const namen[] = {"Jan.", "Feb.", "März", "Apr.", "Mai",  "Juni",
                                        "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."};
    return monat >= 1 && monat <= 12 ? QString::fromUtf8(namen[monat - 1]) : QString();
}

QString JahresTexte::freibetrag(const JahresUebersicht& u)
{
    const auto betrag = u.verguetung(u.gesamt);
    if (!betrag)
        return QStringLiteral("Ohne Stundensatz lässt sich der Übungsleiterfreibetrag von %1 nicht schätzen.")
            .arg(euro(u.freibetrag()));
    return QStringLiteral("%1 von %2 Übungsleiterfreibetrag (geschätzt)")
        .arg(euro(*betrag), euro(u.freibetrag()));
}

QString JahresTexte::ueberschritten(const JahresUebersicht& u)
{
    const auto betrag = u.verguetung(u.gesamt);
    if (!betrag)
        return {};
    // Compared in cents, as shown: 3.300,004 € is not over 3.300,00 €.
    const long long ueber = std::llround(*betrag * 100.0) - std::llround(u.freibetrag() * 100.0);
    if (ueber <= 0)
        return {};
    return QStringLiteral("Der Freibetrag ist um %1 überschritten.").arg(euro(double(ueber) / 100.0));
}

QString JahresTexte::keineZahl(int anzahl)
{
    if (anzahl <= 0)
        return {};
    if (anzahl == 1)
        return QStringLiteral("1 Kilometerangabe ist keine Zahl und zählt 0.");
    return QStringLiteral("%1 Kilometerangaben sind keine Zahl und zählen 0.").arg(anzahl);
}

QString JahresTexte::dienste(int anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Diensteinsatz") : QStringLiteral("%1 Diensteinsätze").arg(anzahl);
}
