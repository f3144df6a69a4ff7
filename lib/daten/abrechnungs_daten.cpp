/*
 * Records which services went into which exported document and answers questions about it.
 * dienste, gemeindenMitDiensten and anzahlAbgerechnet put their own columns in front of the
 * statement umfangAbfrage builds, so they judge the same set of services. vermerkeVon and vermerk
 * start from the stored marks instead and fold the rows into AbrechnungsVermerk through merke.
 * Where the table Abrechnung is missing, reading counts nothing as submitted, while recording
 * throws.
 */
#include "daten/abrechnungs_daten.h"

#include "daten/daten_melder.h"
#include "daten/ergaenzte_tabelle.h"
#include "datenbank/database.h"

#include <QSet>

namespace {

const QString abrechnungTabelle = QStringLiteral("Abrechnung");

const QString abrechnungEinfuegen =
    QStringLiteral("INSERT INTO Abrechnung (art, zeitpunkt, datei) VALUES (?, ?, ?)");
const QString dienstEinfuegen =
    QStringLiteral("INSERT INTO AbgerechneterDienst (abrechnung_id, dienste_id) VALUES (?, ?)");

// The same joins and period as the reports: a service without its user,
// employer or pay rate is in no document.
QString umfangAbfrage(const QString& spalten, const AbrechnungsUmfang& umfang, SqlValues& werte)
{
    // Every placeholder is added along with its value, so the text and werte keep one order: user,
    // employers, bounds, groups. Two employers, a lower bound and one group make five values.
    // werte has to be empty on entry.
    QString sql = QStringLiteral("SELECT ") + spalten +
                  QStringLiteral(" FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                                 "WHERE b.benutzer_id = ? AND d.benutzer_id = b.benutzer_id\n"
                                 "  AND d.entgelt_id = e.entgelt_id AND d.gemeinde_id = g.gemeinde_id\n");
    werte.append(umfang.benutzerNr);
    QStringList platz;
    for (const qint64 gemeinde : umfang.gemeinden) {
        platz.append(QStringLiteral("?"));
        werte.append(gemeinde);
    }
    // The callers return early for an empty employer list, so at least one placeholder stands
    // between the brackets.
    sql +=
        QStringLiteral("  AND d.gemeinde_id IN (") + platz.join(QStringLiteral(", ")) + QStringLiteral(")\n");
    // Both bounds are inclusive and look only at the start: a service beginning exactly at bisMs
    // counts, however long it lasts.
    if (umfang.abMs) {
        sql += QStringLiteral("  AND d.datum_von >= ?\n");
        werte.append(*umfang.abMs);
    }
    if (umfang.bisMs) {
        sql += QStringLiteral("  AND d.datum_von <= ?\n");
        werte.append(*umfang.bisMs);
    }
    if (!umfang.gruppen.isEmpty()) {
        platz.clear();
        for (const QString& gruppe : umfang.gruppen) {
            platz.append(QStringLiteral("?"));
            werte.append(gruppe);
        }
        sql +=
            QStringLiteral("  AND e.gruppe IN (") + platz.join(QStringLiteral(", ")) + QStringLiteral(")\n");
    }
    // The text ends in a line break without ORDER BY or semicolon, so callers can append further
    // conditions or an order directly.
    return sql;
}

// Selects the ids of services found in at least one document of this kind. It has no placeholder,
// so it can follow the text of umfangAbfrage without shifting the bound values.
QString abgerechnetIn(AbrechnungsArt art)
{
    return QStringLiteral("SELECT ad.dienste_id FROM AbgerechneterDienst ad, Abrechnung a "
                          "WHERE ad.abrechnung_id = a.abrechnung_id AND a.art = '") +
           AbrechnungsDaten::artText(art) + QLatin1Char('\'');
}

// A kind another program may have written is no kind of ours.
void merke(AbrechnungsVermerk& vermerk, const QString& art, qint64 zeitpunkt)
{
    std::optional<qint64>* wann = nullptr;
    if (art == AbrechnungsDaten::artText(AbrechnungsArt::Pdf))
        wann = &vermerk.pdf;
    else if (art == AbrechnungsDaten::artText(AbrechnungsArt::Excel))
        wann = &vermerk.excel;
    else
        return;
    // The latest time wins in whatever order rows arrive: after 1000, a 2000 replaces it and a
    // following 1500 changes nothing.
    if (!*wann || **wann < zeitpunkt)
        *wann = zeitpunkt;
}

} // namespace

AbrechnungsDaten::AbrechnungsDaten(QString pfad)
    : m_pfad(std::move(pfad))
{
}

QString AbrechnungsDaten::artText(AbrechnungsArt art)
{
    return art == AbrechnungsArt::Pdf ? QStringLiteral("PDF") : QStringLiteral("Excel");
}

// The kinds are judged apart: a service submitted only as PDF is still open for Excel.
QString AbrechnungsDaten::nurOffenBedingung(AbrechnungsArt art)
{
    return QStringLiteral("AND d.dienste_id NOT IN (") + abgerechnetIn(art) + QLatin1Char(')');
}

void AbrechnungsDaten::vermerke(qint64 benutzerNr, AbrechnungsArt art, qint64 zeitpunktMs,
                                const QString& datei, const QList<qint64>& dienste)
{
    Database db = Database::open(m_pfad);
    // Start-up adds the table to every file it can write: without it the
    // file is an older one that cannot be written.
    if (!ErgaenzteTabelle::vorhanden(db, abrechnungTabelle))
        throw Fehler(Fehler::Art::Schreibgeschuetzt, QString(),
                     m_pfad + QStringLiteral(": no table Abrechnung"));
    Transaction transaktion(db);
    db.execute(abrechnungEinfuegen, {artText(art), zeitpunktMs, datei});
    // Read before the services are inserted, because each of those inserts can change the last id.
    // All the rows below refer to this document.
    const qint64 abrechnung = db.lastInsertId();
    PreparedStatement einfuegen = db.prepare(dienstEinfuegen);
    for (const qint64 dienst : dienste)
        einfuegen.execute({abrechnung, dienst});
    einfuegen.release();
    transaktion.commit();
    // Announced only after the commit, so a listener that reads the file again finds the new
    // marks, and a failed recording announces nothing.
    DatenMelder::instanz().melde(Datenart::Dienste, benutzerNr);
}

QList<qint64> AbrechnungsDaten::dienste(AbrechnungsArt art, const AbrechnungsUmfang& umfang, bool nurOffene)
{
    QList<qint64> ids;
    if (umfang.gemeinden.isEmpty())
        return ids;
    Database db = Database::open(m_pfad);
    SqlValues werte;
    QString sql = umfangAbfrage(QStringLiteral("d.dienste_id"), umfang, werte);
    // Without the table every service is still open, and the condition would name a table the file
    // does not have.
    if (nurOffene && ErgaenzteTabelle::vorhanden(db, abrechnungTabelle))
        sql += QStringLiteral("  ") + nurOffenBedingung(art) + QLatin1Char('\n');
    // The id settles the order of services with the same start, so repeated calls list them alike.
    PreparedStatement abfrage = db.prepare(sql + QStringLiteral("ORDER BY d.datum_von, d.dienste_id"));
    abfrage.start(werte);
    while (abfrage.step())
        ids.append(abfrage.integer(0));
    abfrage.release();
    return ids;
}

QList<qint64> AbrechnungsDaten::gemeindenMitDiensten(const AbrechnungsUmfang& umfang)
{
    QList<qint64> mit;
    if (umfang.gemeinden.isEmpty())
        return mit;
    Database db = Database::open(m_pfad);
    SqlValues werte;
    QSet<qint64> gefunden;
    for (const ResultRow& zeile :
         db.query(umfangAbfrage(QStringLiteral("DISTINCT d.gemeinde_id AS g"), umfang, werte), werte))
        gefunden.insert(zeile.value(QStringLiteral("g")).toInt());
    // Walks the caller's list because the statement promises no order: for 7, 3, 5 with services
    // at 3 and 7, the answer is 7, 3.
    for (const qint64 gemeinde : umfang.gemeinden)
        if (gefunden.contains(gemeinde))
            mit.append(gemeinde);
    return mit;
}

qint64 AbrechnungsDaten::anzahlAbgerechnet(AbrechnungsArt art, const AbrechnungsUmfang& umfang)
{
    if (umfang.gemeinden.isEmpty())
        return 0;
    Database db = Database::open(m_pfad);
    if (!ErgaenzteTabelle::vorhanden(db, abrechnungTabelle))
        return 0;
    SqlValues werte;
    const QString sql = umfangAbfrage(QStringLiteral("count(*) AS n"), umfang, werte) +
                        QStringLiteral("  AND d.dienste_id IN (") + abgerechnetIn(art) + QLatin1Char(')');
    // count(*) without GROUP BY gives one row even when nothing matches, so the number is then a
    // plain 0.
    return db.query(sql, werte).value(0).value(QStringLiteral("n")).toInt();
}

QHash<qint64, AbrechnungsVermerk> AbrechnungsDaten::vermerkeVon(qint64 benutzerNr)
{
    QHash<qint64, AbrechnungsVermerk> vermerke;
    Database db = Database::open(m_pfad);
    if (!ErgaenzteTabelle::vorhanden(db, abrechnungTabelle))
        return vermerke;
    // The join with Dienste is what limits the marks to this user. A service submitted twice as
    // PDF and once as Excel gives two rows, the PDF one with the later of its times.
    PreparedStatement abfrage = db.prepare(QStringLiteral(
        "SELECT ad.dienste_id, a.art, max(a.zeitpunkt) FROM AbgerechneterDienst ad, Abrechnung a, Dienste d\n"
        "WHERE ad.abrechnung_id = a.abrechnung_id AND d.dienste_id = ad.dienste_id AND d.benutzer_id = ?\n"
        "GROUP BY ad.dienste_id, a.art"));
    abfrage.start({benutzerNr});
    // The first row of a service creates its entry; a row of the other kind fills the second field
    // of the same entry.
    while (abfrage.step())
        merke(vermerke[abfrage.integer(0)], abfrage.text(1), abfrage.integer(2));
    abfrage.release();
    return vermerke;
}

AbrechnungsVermerk AbrechnungsDaten::vermerk(qint64 dienstId)
{
    AbrechnungsVermerk vermerk;
    Database db = Database::open(m_pfad);
    if (!ErgaenzteTabelle::vorhanden(db, abrechnungTabelle))
        return vermerk;
    for (const ResultRow& zeile : db.query(
             QStringLiteral("SELECT a.art AS art, max(a.zeitpunkt) AS zeitpunkt "
                            "FROM AbgerechneterDienst ad, Abrechnung a\n"
                            "WHERE ad.abrechnung_id = a.abrechnung_id AND ad.dienste_id = ? GROUP BY a.art"),
             {dienstId}))
        merke(vermerk, zeile.value(QStringLiteral("art")).toText(),
              zeile.value(QStringLiteral("zeitpunkt")).toInt());
    return vermerk;
}
