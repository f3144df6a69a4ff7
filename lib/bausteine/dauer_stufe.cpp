/*
 * Reads a text such as "Taufe mehr als 45 Min." into a name, a comparison and a bound in minutes,
 * and finds the rate whose tier suits a given length better. For that it parses the chosen rate
 * first, then the rates of its group, and compares those whose name matches and whose bound admits
 * the length.
 */
#include "bausteine/dauer_stufe.h"

#include <QRegularExpression>

std::optional<DauerStufe> DauerStufe::aus(const QString& artDesDienstes)
{
    // The duration must end the text and a name must precede it: "bis 30 Min." alone gives none.
    // Four digits at most keep toInt() below from overflowing.
    static const QRegularExpression muster(
        QStringLiteral("^(.*\\S)\\s+(bis|mehr als|mind\\.|mindestens|weniger als)\\s+(\\d{1,4})\\s*Min\\.?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch treffer = muster.match(artDesDienstes.simplified());
    if (!treffer.hasMatch())
        return std::nullopt;
    DauerStufe stufe;
    stufe.m_art = treffer.captured(1);
    const QString wort = treffer.captured(2).toLower();
    stufe.m_vergleich = wort == QLatin1String("bis")           ? Vergleich::Bis
                        : wort == QLatin1String("mehr als")    ? Vergleich::MehrAls
                        : wort == QLatin1String("weniger als") ? Vergleich::WenigerAls
                                                               : Vergleich::Mindestens;
    stufe.m_minuten = treffer.captured(3).toInt();
    return stufe;
}

bool DauerStufe::passt(int minuten) const
{
    // "bis" and "mind." include their bound, the other two exclude it: 30 minutes fit "bis 30" but
    // not "mehr als 30".
    switch (m_vergleich) {
    case Vergleich::Bis:
        return minuten <= m_minuten;
    case Vergleich::MehrAls:
        return minuten > m_minuten;
    case Vergleich::Mindestens:
        return minuten >= m_minuten;
    case Vergleich::WenigerAls:
        return minuten < m_minuten;
    }
    return false;
}

bool DauerStufe::gleicheArt(const DauerStufe& andere) const
{
    const QString a = m_art.toCaseFolded();
    const QString b = andere.m_art.toCaseFolded();
    const auto kuerzung = [](const QString& kurz, const QString& lang) {
        return kurz.endsWith(QLatin1Char('.')) && lang.startsWith(kurz.chopped(1));
    };
    return a == b || kuerzung(a, b) || kuerzung(b, a);
}

std::optional<DropDownEntgelte> DauerStufe::bessere(const QList<DropDownEntgelte>& entgelte, qint64 gewaehlt,
                                                    int minuten)
{
    const auto gewaehltes =
        std::find_if(entgelte.cbegin(), entgelte.cend(),
                     [gewaehlt](const DropDownEntgelte& e) { return e.entgeltId == gewaehlt; });
    // Must come before gewaehltes is dereferenced: an unknown id leaves it at cend().
    if (gewaehltes == entgelte.cend() || minuten <= 0)
        return std::nullopt;
    const std::optional<DauerStufe> eigene = aus(gewaehltes->artDesDienstes);
    if (!eigene)
        return std::nullopt;
    // The tier whose bound lies nearest to the length: of "mehr als 30" and
    // "mehr als 45", 50 minutes take the second.
    std::optional<DropDownEntgelte> beste;
    int besterAbstand = 0;
    for (const DropDownEntgelte& e : entgelte) {
        const std::optional<DauerStufe> stufe =
            e.gruppe == gewaehltes->gruppe ? aus(e.artDesDienstes) : std::nullopt;
        if (!stufe || !stufe->gleicheArt(*eigene) || !stufe->passt(minuten))
            continue;
        const int abstand = qAbs(minuten - stufe->minuten());
        // On a tie the chosen rate wins wherever it stands in the list, otherwise the earlier one
        // stays. 45 minutes lie 15 from both "mehr als 30" and "bis 60", so neither replaces the
        // other once chosen.
        if (!beste || abstand < besterAbstand || (abstand == besterAbstand && e.entgeltId == gewaehlt)) {
            beste = e;
            besterAbstand = abstand;
        }
    }
    if (!beste || beste->entgeltId == gewaehlt)
        return std::nullopt;
    return beste;
}
