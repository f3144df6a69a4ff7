/*
 * Carries one submission from the count of earlier ones to the stored mark. The constructor turns
 * the period into milliseconds and fixes the scope that the queries share; legeFest must run
 * before vermerke, which marks just the list kept there. Database errors pass through the first
 * two steps as Fehler, while vermerke turns them into text.
 */
#include "berichte/abrechnungs_lauf.h"

#include "daten/abrechnungs_daten.h"
#include "fehler/fehler.h"

namespace {

// A missing and an invalid date-time both become an open bound.
std::optional<qint64> millisekunden(const std::optional<QDateTime>& zeit)
{
    return zeit && zeit->isValid() ? std::optional<qint64>(zeit->toMSecsSinceEpoch()) : std::nullopt;
}

} // namespace

QStringList AbrechnungsLauf::gruppen(AbrechnungsArt art)
{
    if (art == AbrechnungsArt::Pdf)
        return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                QStringLiteral("D"), QStringLiteral("V"), QStringLiteral("I")};
    return {};
}

AbrechnungsLauf::AbrechnungsLauf(QString datenbankPfad, AbrechnungsArt art, qint64 benutzerNr,
                                 QList<qint64> gemeinden, const std::optional<QDateTime>& ab,
                                 const std::optional<QDateTime>& bis)
    : m_pfad(std::move(datenbankPfad))
    , m_art(art)
    , m_umfang{benutzerNr, std::move(gemeinden), millisekunden(ab), millisekunden(bis), gruppen(art)}
{
}

qint64 AbrechnungsLauf::schonAbgerechnet() const
{
    return AbrechnungsDaten(m_pfad).anzahlAbgerechnet(m_art, m_umfang);
}

void AbrechnungsLauf::legeFest(bool nurOffene, bool fuerVermerk)
{
    m_nurOffene = nurOffene;
    // Without a mark the list is emptied, also one from an earlier call, so vermerke then returns
    // "" without touching the database.
    m_dienste = fuerVermerk ? AbrechnungsDaten(m_pfad).dienste(m_art, m_umfang, nurOffene) : QList<qint64>();
}

QString AbrechnungsLauf::vermerke(const QString& datei) const
{
    if (m_dienste.isEmpty())
        return {};
    try {
        AbrechnungsDaten(m_pfad).vermerke(m_umfang.benutzerNr, m_art, QDateTime::currentMSecsSinceEpoch(),
                                          datei, m_dienste);
    } catch (const Fehler& fehler) {
        return QStringLiteral("Der Vermerk „abgerechnet“ wurde nicht gespeichert: ") + fehler.meldung();
    }
    return {};
}

QString AbrechnungsLauf::artName() const
{
    return AbrechnungsDaten::artText(m_art);
}
