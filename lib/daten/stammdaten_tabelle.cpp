/*
 * Runs one table's statements on a connection of its own per call, which closes when the method
 * returns or throws. Writes of several steps sit in a Transaction, which rolls back if an
 * exception leaves before commit(). loesche() and aendern() learn from changes() whether a row was
 * hit. Announcements come last, so a write that failed is not announced.
 */
#include "daten/stammdaten_tabelle.h"

#include "datenbank/database.h"

StammdatenTabelle::StammdatenTabelle(const QString& pfad, Anweisungen anweisungen)
    : m_pfad(pfad)
    , m_anweisungen(std::move(anweisungen))
{
}

StammdatenTabelle::~StammdatenTabelle() = default;

ResultRows StammdatenTabelle::zeilen()
{
    Database db = Database::open(m_pfad);
    return db.query(m_anweisungen.liste);
}

LoeschZaehlung StammdatenTabelle::zaehlung(qint64 id)
{
    Database db = Database::open(m_pfad);
    // value(0) gives an empty row when the query returns none, where first() would need one to
    // exist.
    const ResultRow zeile = db.query(m_anweisungen.zaehlen(id)).value(0);
    LoeschZaehlung z;
    z.dienste = zeile.value(m_anweisungen.zaehlSpalteDienste).toInt();
    // Without a user column the services are all one user's: 7 services make 1 user, 0 services
    // make 0.
    z.benutzer = m_anweisungen.zaehlSpalteBenutzer.isEmpty()
                     ? (z.dienste > 0 ? 1 : 0)
                     : zeile.value(m_anweisungen.zaehlSpalteBenutzer).toInt();
    return z;
}

// With setzen false no row stays marked afterwards, even if the mark was on another row than id.
void StammdatenTabelle::setzeDefault(qint64 id, bool setzen)
{
    Database db = Database::open(m_pfad);
    // A failure between the two steps must not leave the old default unmarked.
    Transaction transaktion(db);
    db.execute(m_anweisungen.defaultAlleLoeschen, {0});
    db.execute(m_anweisungen.defaultSetzen, {setzen ? 1 : 0, id});
    transaktion.commit();
    DatenMelder::instanz().melde(art());
}

void StammdatenTabelle::loesche(qint64 id)
{
    Database db = Database::open(m_pfad);
    // Services without their record would vanish from every report; keep both or neither.
    Transaction transaktion(db);
    db.execute(m_anweisungen.diensteLoeschen, {id});
    // Has to be read before the next statement, whose own count replaces this one.
    const bool dienste = db.changes() > 0;
    for (const QString& begleiter : m_anweisungen.begleitLoeschen)
        db.execute(begleiter, {id});
    db.execute(m_anweisungen.eintragLoeschen, {id});
    const bool eintrag = db.changes() > 0;
    transaktion.commit();
    // A user's delete takes only that user's services; an employer's or a
    // pay rate's those of any user.
    if (dienste)
        DatenMelder::instanz().melde(Datenart::Dienste,
                                     art() == Datenart::Benutzer ? std::optional<qint64>(id) : std::nullopt);
    if (eintrag)
        DatenMelder::instanz().melde(art());
}

ResultRows StammdatenTabelle::zeilenVon(qint64 id)
{
    Database db = Database::open(m_pfad);
    return db.query(m_anweisungen.laden(id));
}

qint64 StammdatenTabelle::einfuegen(const SqlValues& werte, const Dazu& dazu)
{
    Database db = Database::open(m_pfad);
    // The record and what belongs to it: both or neither.
    std::optional<Transaction> transaktion;
    // A lone insert is atomic by itself; only the extra writes of dazu need the bracket. Declared
    // after db, the transaction is destroyed first and can still roll back on the open connection.
    if (dazu)
        transaktion.emplace(db);
    PreparedStatement insert = db.prepare(m_anweisungen.einfuegen);
    insert.execute(werte);
    insert.release();
    // Read before dazu runs, since an insert made there would change the connection's last id.
    const qint64 id = db.lastInsertId();
    if (dazu) {
        dazu(db, id);
        transaktion->commit();
    }
    DatenMelder::instanz().melde(art());
    return id;
}

bool StammdatenTabelle::aendern(qint64 id, SqlValues werte, const Dazu& dazu)
{
    Database db = Database::open(m_pfad);
    std::optional<Transaction> transaktion;
    if (dazu)
        transaktion.emplace(db);
    // The id is the last parameter of the update: after three form values it is the fourth. bind()
    // refuses any other count.
    werte.append(id);
    db.execute(m_anweisungen.aendern, werte);
    // SQLite counts matched rows, even when the new values equal the old, so saving an unchanged
    // form still returns true. Taken before dazu, whose statements would overwrite the count.
    const bool geaendert = db.changes() > 0;
    if (dazu) {
        if (geaendert)
            dazu(db, id);
        transaktion->commit();
    }
    if (geaendert)
        DatenMelder::instanz().melde(art());
    return geaendert;
}
