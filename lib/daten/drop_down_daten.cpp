#include "daten/drop_down_daten.h"

#include "datenbank/database.h"

namespace {

const QString benutzerAbfrage = QStringLiteral("SELECT * from Benutzer; ");
const QString gemeindeAbfrage = QStringLiteral("SELECT * from Gemeinde; ");
const QString entgelteAbfrage = QStringLiteral("SELECT * from EntgeltTabelle; ");

// Only the stored value 1 marks a default; a NULL, a text or any other number
// must not turn into one on the way.
qint64 flagge(const SqlValue& wert)
{
    if (wert.isInteger())
        return wert.toInt();
    if (wert.isReal() && wert.toDouble() == 1.0)
        return 1;
    return 0;
}

} // namespace

DropDownDaten::DropDownDaten(const QString& pfad)
    : m_pfad(pfad)
{
}

QList<DropDownBenutzer> DropDownDaten::benutzer()
{
    Database db = Database::open(m_pfad);
    QList<DropDownBenutzer> items;
    for (const ResultRow& zeile : db.query(benutzerAbfrage))
        items.append(
            {zeile["benutzer_id"].toInt(), zeile["name"].toText(), flagge(zeile["benutzer_default"])});
    return items;
}

QList<DropDownGemeinde> DropDownDaten::gemeinden()
{
    Database db = Database::open(m_pfad);
    QList<DropDownGemeinde> items;
    for (const ResultRow& zeile : db.query(gemeindeAbfrage))
        items.append({zeile["gemeinde_id"].toInt(), zeile["name"].toText(), flagge(zeile["gemeindedefault"]),
                      zeile["km"].toText(), zeile["bemerkung"].toText()});
    return items;
}

QList<DropDownEntgelte> DropDownDaten::entgelte()
{
    Database db = Database::open(m_pfad);
    QList<DropDownEntgelte> items;
    for (const ResultRow& zeile : db.query(entgelteAbfrage))
        items.append({zeile["entgelt_id"].toInt(), zeile["gruppe"].toText(), zeile["artDesDienstes"].toText(),
                      flagge(zeile["entgeltDefault"])});
    return items;
}
