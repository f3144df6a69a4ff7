/*
 * Loads the users, employers and pay rates as items for drop-downs, one whole table per call. Each
 * loading method opens the database, runs its query and turns the rows into items through
 * SpaltenLeser; nothing is cached, so a call reads the table afresh.
 */
#include "daten/drop_down_daten.h"

#include "daten/spalten_leser.h"
#include "datenbank/database.h"

namespace {

// Without ORDER BY the items come in whatever order the database returns them.
const QString benutzerAbfrage = QStringLiteral("SELECT * from Benutzer; ");
const QString gemeindeAbfrage = QStringLiteral("SELECT * from Gemeinde; ");
const QString entgelteAbfrage = QStringLiteral("SELECT * from EntgeltTabelle; ");

} // namespace

DropDownDaten::DropDownDaten(const QString& pfad)
    : m_pfad(pfad)
{
}

QList<DropDownBenutzer> DropDownDaten::benutzer()
{
    Database db = Database::open(m_pfad);
    QList<DropDownBenutzer> items;
    for (const ResultRow& zeile : db.query(benutzerAbfrage)) {
        const SpaltenLeser z(zeile);
        // The braces fill the struct by position, so this order must follow its fields.
        items.append({z.ganzzahlOderNull("benutzer_id"), z.text("name"), z.markiert("benutzer_default")});
    }
    return items;
}

QList<DropDownGemeinde> DropDownDaten::gemeinden()
{
    Database db = Database::open(m_pfad);
    QList<DropDownGemeinde> items;
    for (const ResultRow& zeile : db.query(gemeindeAbfrage)) {
        const SpaltenLeser z(zeile);
        items.append({z.ganzzahlOderNull("gemeinde_id"), z.text("name"), z.markiert("gemeindedefault"),
                      z.text("km"), z.text("bemerkung")});
    }
    return items;
}

QList<DropDownEntgelte> DropDownDaten::entgelte()
{
    Database db = Database::open(m_pfad);
    QList<DropDownEntgelte> items;
    for (const ResultRow& zeile : db.query(entgelteAbfrage)) {
        const SpaltenLeser z(zeile);
        // gruppe and artDesDienstes are both text: swapping them would still compile.
        items.append({z.ganzzahlOderNull("entgelt_id"), z.text("gruppe"), z.text("artDesDienstes"),
                      z.markiert("entgeltDefault")});
    }
    return items;
}
