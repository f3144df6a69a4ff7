#include "daten/bericht_daten.h"

#include "daten/benutzer_daten.h"
#include "daten/gemeinde_daten.h"
#include "daten/spalten_leser.h"
#include "datenbank/database.h"

namespace {

// The one reader of an employer statement's row.
BerichtGemeinde gemeindeAusZeile(const SpaltenLeser& z)
{
    BerichtGemeinde g;
    g.gemeindeId = z.ganzzahlOderNull("gemeinde_id");
    g.name = z.text("name");
    if (!z.istNull("km"))
        g.km = z.text("km");
    if (!z.istNull("vereinbarung"))
        g.vereinbarung = z.text("vereinbarung");
    g.taetigseitNull = z.istNull("taetigseit");
    g.taetigseit = z.datum("taetigseit");
    return g;
}

} // namespace

BerichtDaten::BerichtDaten(QString datenbankPfad)
    : m_datenbankPfad(std::move(datenbankPfad))
{
}

QString BerichtDaten::benutzerStatement(qint64 benutzerNr)
{
    return QStringLiteral("          SELECT * \n          FROM Benutzer\n          WHERE benutzer_id = ") +
           QString::number(benutzerNr) + QStringLiteral("\n        ");
}

QString BerichtDaten::gemeindeStatement(const QString& spalten, qint64 benutzerNr)
{
    return QStringLiteral("          SELECT ") + spalten +
           QStringLiteral("\n          FROM Gemeinde AS g\n"
                          "          WHERE EXISTS (SELECT 1 FROM Dienste AS d, Benutzer AS b\n"
                          "                        WHERE b.benutzer_id = ") +
           QString::number(benutzerNr) +
           QStringLiteral("\n                          AND +d.benutzer_id = b.benutzer_id\n"
                          "                          AND d.gemeinde_id = g.gemeinde_id)\n"
                          "          ORDER BY g.gemeinde_id\n        ");
}

QString BerichtDaten::dienstStatement(const QString& kopf, qint64 benutzerNr)
{
    return kopf + QString::number(benutzerNr) +
           QStringLiteral("\n              AND d.benutzer_id = b.benutzer_id\n"
                          "              AND d.entgelt_id  = e.entgelt_id\n"
                          "              AND d.gemeinde_id = g.gemeinde_id\n          ");
}

std::optional<Benutzer> BerichtDaten::benutzer(qint64 benutzerNr) const
{
    Database db = Database::open(m_datenbankPfad);
    const ResultRows zeilen = db.query(benutzerStatement(benutzerNr));
    db.close();
    if (zeilen.isEmpty())
        return std::nullopt;
    return BenutzerDaten::ausZeile(zeilen.first());
}

QList<BerichtGemeinde> BerichtDaten::gemeinden(const QString& statement) const
{
    Database db = Database::open(m_datenbankPfad);
    QList<BerichtGemeinde> gemeinden;
    for (const ResultRow& zeile : db.query(statement))
        gemeinden.append(gemeindeAusZeile(SpaltenLeser(zeile)));
    const QHash<qint64, Fahrtkosten> fahrtkosten = GemeindeDaten::fahrtkosten(db);
    for (BerichtGemeinde& g : gemeinden)
        g.fahrtkosten = fahrtkosten.value(g.gemeindeId);
    db.close();
    return gemeinden;
}

bool BerichtDaten::hatZeilen(const QString& statement) const
{
    Database db = Database::open(m_datenbankPfad);
    PreparedStatement abfrage = db.prepare(statement);
    abfrage.start();
    const bool eine = abfrage.step();
    abfrage.release();
    db.close();
    return eine;
}
