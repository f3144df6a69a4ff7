/*
 * Reads numbers out of field text and writes them back as text, independent of the user's locale.
 * Both decimal readers end in alsKommazahl, which checks the shape before converting.
 */
#include "bausteine/feld_werte.h"

#include "bausteine/datum_eingabe_formatierer.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

std::optional<qint64> FeldWerte::datum(const QString& feldText)
{
    return ganzzahl(convertDatumZuDate(feldText));
}

std::optional<qint64> FeldWerte::ganzzahl(const QString& feldText)
{
    // Empty text and values beyond 64 bits clear ok and give none.
    bool ok = false;
    const qint64 zahl = feldText.toLongLong(&ok);
    return ok ? std::optional<qint64>(zahl) : std::nullopt;
}

std::optional<double> FeldWerte::kommazahl(const QString& feldText)
{
    return alsKommazahl(feldText);
}

std::optional<double> FeldWerte::dezimal(const QString& feldText)
{
    // Grouping is not understood: "1.234,5" becomes "1.234.5", whose second point alsKommazahl
    // refuses.
    return alsKommazahl(feldText.trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
}

std::optional<double> FeldWerte::alsKommazahl(const QString& text)
{
    // The lookahead demands a digit somewhere, so "5." and ".5" match but "." alone does not.
    static const QRegularExpression schlicht(QStringLiteral("^(?=.*[0-9])[0-9]*\\.?[0-9]*$"));
    if (!schlicht.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double zahl = QLocale::c().toDouble(text, &ok);
    // A long enough row of digits overflows to infinity.
    if (!ok || !std::isfinite(zahl))
        return std::nullopt;
    return zahl;
}

QString FeldWerte::zahlText(std::optional<double> wert, const QString& sonst)
{
    if (!wert)
        return sonst;
    const double zahl = *wert;
    // NaN fails both comparisons below and would otherwise end up as "nan.0".
    if (!std::isfinite(zahl))
        return QString::number(zahl);
    // The shortest text that reads back as the same number; whole numbers keep ".0".
    const bool mitExponent = zahl != 0 && (std::fabs(zahl) >= 1e21 || std::fabs(zahl) < 1e-6);
    // 25 gives "25" and gains ".0" below; 1e21 gives "1e+21" and stays as it is.
    QString text = QString::number(zahl, mitExponent ? 'g' : 'f', QLocale::FloatingPointShortest);
    if (!mitExponent && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}
