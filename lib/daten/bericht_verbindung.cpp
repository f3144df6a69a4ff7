/*
 * Keeps one database connection open for the object's lifetime and reads through it in two ways:
 * lade collects the rows, durchlaufe passes them one at a time to a callback.
 */
#include "daten/bericht_verbindung.h"

#include "datenbank/database.h"

BerichtVerbindung::BerichtVerbindung(const QString& pfad)
    : m_db(std::make_unique<Database>(Database::open(pfad)))
{
}

// Defined here, where Database is a complete type; unique_ptr could not delete it from the header.
BerichtVerbindung::~BerichtVerbindung() = default;

void BerichtVerbindung::setzeSeitenspeicher(int kibibyte)
{
    m_db->setPageCacheSize(kibibyte);
}

ResultRows BerichtVerbindung::lade(const QString& statement)
{
    return m_db->query(statement);
}

void BerichtVerbindung::durchlaufe(const QString& statement,
                                   const std::function<void(const Zeile&)>& jedeZeile)
{
    PreparedStatement anweisung = m_db->prepare(statement);
    anweisung.start();
    // One Zeile serves every row: it refers to the statement, so each step changes what it reads.
    // A callback must not keep it.
    const Zeile zeile(anweisung);
    while (anweisung.step())
        jedeZeile(zeile);
    anweisung.release();
}

int BerichtVerbindung::Zeile::spalte(const char* name) const
{
    return m_anweisung.column(name);
}

bool BerichtVerbindung::Zeile::istNull(int spalte) const
{
    return m_anweisung.isNull(spalte);
}

qint64 BerichtVerbindung::Zeile::ganzzahl(int spalte) const
{
    return m_anweisung.integer(spalte);
}

double BerichtVerbindung::Zeile::zahl(int spalte) const
{
    return m_anweisung.real(spalte);
}

QByteArrayView BerichtVerbindung::Zeile::utf8(int spalte) const
{
    return m_anweisung.utf8(spalte);
}
