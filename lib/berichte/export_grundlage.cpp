#include "berichte/export_grundlage.h"

#include "daten/benutzer_daten.h"

ExportGrundlage::ExportGrundlage(ResultRows benutzer, ResultRows gemeinden, ResultRows dienste)
    : m_benutzer(std::move(benutzer))
    , m_gemeinden(std::move(gemeinden))
    , m_dienste(std::move(dienste))
{
}

std::optional<Benutzer> ExportGrundlage::benutzer() const
{
    if (m_benutzer.isEmpty())
        return std::nullopt;
    return BenutzerDaten::ausZeile(m_benutzer.first());
}

QStringList ExportGrundlage::gemeindeNamen() const
{
    QStringList namen;
    for (const ResultRow& zeile : m_gemeinden)
        namen.append(zeile.value(QStringLiteral("name")).toText());
    return namen;
}

QList<qint64> ExportGrundlage::gemeindeIds() const
{
    QList<qint64> ids;
    for (const ResultRow& zeile : m_gemeinden)
        ids.append(zeile.value(QStringLiteral("gemeinde_id")).toInt());
    return ids;
}
