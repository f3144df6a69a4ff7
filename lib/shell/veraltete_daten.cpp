/*
 * Collects, through the signals of the shared DatenMelder, which of the watched kinds changed
 * while the screen was covered; nimm() hands the collected set over once and starts an empty one.
 */
#include "shell/veraltete_daten.h"

#include "vars_und_consts.h"

VeralteteDaten::VeralteteDaten(Datenarten arten, std::function<bool()> verdeckt, QObject* parent)
    : QObject(parent)
    , m_arten(arten)
    , m_verdeckt(std::move(verdeckt))
{
    DatenMelder& melder = DatenMelder::instanz();
    connect(&melder, &DatenMelder::benutzerGeaendert, this, [this] { markiere(Datenart::Benutzer); });
    connect(&melder, &DatenMelder::gemeindenGeaendert, this, [this] { markiere(Datenart::Gemeinden); });
    connect(&melder, &DatenMelder::entgelteGeaendert, this, [this] { markiere(Datenart::Entgelte); });
    connect(&melder, &DatenMelder::diensteGeaendert, this, [this](std::optional<qint64> benutzerNr) {
        // With no user selected, a change for one named user is unequal to the empty optional and
        // is dropped.
        if (!benutzerNr || benutzerNr == gewaehlteBenutzerNr)
            markiere(Datenart::Dienste);
    });
}

Datenarten VeralteteDaten::nimm()
{
    const Datenarten veraltet = m_veraltet;
    m_veraltet = {};
    return veraltet;
}

void VeralteteDaten::markiere(Datenart art)
{
    if (m_arten.testFlag(art) && m_verdeckt())
        m_veraltet |= art;
}
