/*
 * Wraps one database connection for checks on a file: sound pages, a complete schema, triggers and
 * views. The two factory functions decide whether the connection may write, and the object then
 * owns it. richteEin needs the writable kind whenever something is missing.
 */
#include "daten/datei_pruefung.h"

#include <QRegularExpression>
#include <QSet>

DateiPruefung DateiPruefung::oeffne(const QString& pfad, int wartezeitMs)
{
    Database db = Database::open(pfad);
    db.setBusyTimeout(wartezeitMs);
    return DateiPruefung(std::move(db));
}

DateiPruefung DateiPruefung::oeffneLesend(const QString& pfad)
{
    return DateiPruefung(Database::openReadOnly(pfad));
}

void DateiPruefung::richteEin(const QString& schemaSkript)
{
    m_db.executeScript(schemaSkript);
}

void DateiPruefung::unterbrechen()
{
    m_db.interrupt();
}

QString DateiPruefung::schnellPruefung()
{
    const ResultRows zeilen = m_db.query(QStringLiteral("PRAGMA quick_check"));
    // Only the first finding is used; a result without rows gives an empty text, which does not
    // count as "ok".
    return zeilen.isEmpty() ? QString() : zeilen.first().value(QStringLiteral("quick_check")).toText();
}

bool DateiPruefung::enthaeltSchema(const QString& schemaSkript)
{
    // The names come from the script itself, so a table it gains later is
    // asked for without anyone remembering this place.
    static const QRegularExpression erzeugt(
        QStringLiteral(R"(CREATE\s+(?:TABLE|INDEX)\s+IF\s+NOT\s+EXISTS\s+(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    // SQLite ignores case in table names, so both sides are lowered: Dienste in the script matches
    // DIENSTE in the file.
    QSet<QString> vorhanden;
    for (const ResultRow& zeile : m_db.query(QStringLiteral("SELECT name FROM sqlite_master")))
        vorhanden.insert(zeile.value(QStringLiteral("name")).toText().toLower());
    // Only statements written with IF NOT EXISTS are found; a script without any yields true.
    for (auto treffer = erzeugt.globalMatch(schemaSkript); treffer.hasNext();)
        if (!vorhanden.contains(treffer.next().captured(1).toLower()))
            return false;
    return true;
}

QStringList DateiPruefung::fremdeAnweisungen()
{
    QStringList namen;
    for (const ResultRow& zeile : m_db.query(QStringLiteral(
             "SELECT name FROM sqlite_schema WHERE type IN ('trigger', 'view') ORDER BY name")))
        namen.append(zeile.value(QStringLiteral("name")).toText());
    return namen;
}
