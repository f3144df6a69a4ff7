/*
 * Reads the three drop-down lists from the database and works out which row of each is
 * preselected. The kinds of row name their number differently; the overloads of nummer hide that,
 * so that one template holds the rule for all three.
 */
#include "screens/home/home_auswahlen.h"

#include "daten/drop_down_daten.h"

namespace {

qint64 nummer(const DropDownBenutzer& b)
{
    return b.benutzerId;
}

qint64 nummer(const DropDownGemeinde& g)
{
    return g.gemeindeId;
}

qint64 nummer(const DropDownEntgelte& e)
{
    return e.entgeltId;
}

// Walking from the back lets the last marked row win: of the rows 4, 7 (default), 9 (default) and
// 12 it returns 9. With no mark it returns 4, and for an empty list nothing.
template <typename Zeile> std::optional<qint64> letzteMarkierteOderErste(const QList<Zeile>& zeilen)
{
    for (auto it = zeilen.crbegin(); it != zeilen.crend(); ++it)
        if (it->istDefault())
            return nummer(*it);
    return zeilen.isEmpty() ? std::nullopt : std::optional<qint64>(nummer(zeilen.first()));
}

} // namespace

void HomeAuswahlen::ladeBenutzer(const QString& datenbank)
{
    // The list is assigned only once the read has returned, so a throw leaves the old rows in
    // place.
    m_benutzer = DropDownDaten(datenbank).benutzer();
}

void HomeAuswahlen::ladeGemeinden(const QString& datenbank)
{
    m_gemeinden = DropDownDaten(datenbank).gemeinden();
}

void HomeAuswahlen::ladeEntgelte(const QString& datenbank)
{
    m_entgelte = DropDownDaten(datenbank).entgelte();
}

std::optional<DropDownGemeinde> HomeAuswahlen::vorbelegung() const
{
    const std::optional<qint64> nr = vorauswahlGemeinde();
    for (const DropDownGemeinde& g : m_gemeinden)
        if (nr && g.gemeindeId == *nr)
            return g;
    return std::nullopt;
}

bool HomeAuswahlen::vollstaendig() const
{
    return !m_benutzer.isEmpty() && !m_gemeinden.isEmpty() && !m_entgelte.isEmpty();
}

std::optional<qint64> HomeAuswahlen::vorauswahl(const QList<DropDownBenutzer>& benutzer)
{
    return letzteMarkierteOderErste(benutzer);
}

std::optional<qint64> HomeAuswahlen::vorauswahl(const QList<DropDownGemeinde>& gemeinden)
{
    return letzteMarkierteOderErste(gemeinden);
}

std::optional<qint64> HomeAuswahlen::vorauswahl(const QList<DropDownEntgelte>& entgelte)
{
    return letzteMarkierteOderErste(entgelte);
}
