/*
 * Holds the loaded data and derives the employers' names and ids from one list, so that position i
 * in both means the same employer.
 */
#include "berichte/export_grundlage.h"

#include "fehler/fehler.h"

ExportGrundlage::ExportGrundlage(std::optional<Benutzer> benutzer, QList<BerichtGemeinde> gemeinden,
                                 bool hatDienste)
    : m_benutzer(std::move(benutzer))
    , m_gemeinden(std::move(gemeinden))
    , m_hatDienste(hatDienste)
{
}

const Benutzer& ExportGrundlage::berichtsBenutzer() const
{
    // Stops a report before it starts without a user; berichtsBenutzerNr() gives 0 in the same
    // case.
    if (!m_benutzer)
        throw Fehler(QStringLiteral("Der Benutzer wurde nicht gefunden."));
    return *m_benutzer;
}

QStringList ExportGrundlage::gemeindeNamen() const
{
    QStringList namen;
    for (const BerichtGemeinde& gemeinde : m_gemeinden)
        namen.append(gemeinde.name);
    return namen;
}

QList<qint64> ExportGrundlage::gemeindeIds() const
{
    QList<qint64> ids;
    for (const BerichtGemeinde& gemeinde : m_gemeinden)
        ids.append(gemeinde.gemeindeId);
    return ids;
}
