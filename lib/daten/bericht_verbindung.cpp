/*
 * Runs the report statements on one connection that stays open as long as the object. The small
 * results pass through alle, which steps a statement and turns each row into a record; the sheet's
 * services go row by row to a callback instead. The value minimumD returns is meant to be handed
 * to mehrdauerDienste, which builds its statement with it.
 */
#include "daten/bericht_verbindung.h"

#include "daten/bericht_anweisungen.h"
#include "daten/spalten_leser.h"
#include "datenbank/database.h"

#include <cstring>

namespace {

GruppenAnzahl gruppenAnzahl(const SpaltenLeser& z)
{
    return {z.text("gruppe"), z.ganzzahlOderNull("AnzABCDid")};
}

ChorAnzahl chorAnzahl(const SpaltenLeser& z)
{
    // The three counts share one type, so a changed order here or in ChorAnzahl would still
    // compile and swap them silently.
    return {z.text("gruppe"), z.ganzzahlOderNull("mind90"), z.ganzzahlOderNull("mind60"),
            z.ganzzahlOderNull("unter60")};
}

MehrdauerDienst mehrdauerDienst(const SpaltenLeser& z)
{
    // Without a readable factor the service is still listed, with 0.
    return {z.ganzzahlOderNull("datum_von"), z.text("Dienstart"), z.zahl("stundenFaktor").value_or(0.0)};
}

// Every row of the statement read into its record.
template <typename Satz>
QList<Satz> alle(Database& db, const QString& statement, Satz (*lesen)(const SpaltenLeser&))
{
    PreparedStatement anweisung = db.prepare(statement);
    anweisung.start();
    // One reader serves all rows: it reads the row the statement stands on, so it is used only
    // after a successful step.
    const SpaltenLeser leser(anweisung);
    QList<Satz> saetze;
    while (anweisung.step())
        saetze.append(lesen(leser));
    anweisung.release();
    return saetze;
}

// Refills the text in place: its bytes stay allocated from row to row.
void setze(QByteArray& text, QByteArrayView utf8)
{
    // After an 8-byte text a 3-byte one only shortens the size and overwrites the start of the
    // same block. If a receiver kept a copy of the record, Qt detaches first and that copy stays
    // as it was.
    text.resize(utf8.size());
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (!utf8.isEmpty())
        std::memcpy(text.data(), utf8.data(), size_t(utf8.size()));
}

} // namespace

BerichtVerbindung::BerichtVerbindung(const QString& pfad)
    : m_db(std::make_unique<Database>(Database::open(pfad)))
{
}

// Defined here because the header only declares Database, and unique_ptr needs the complete type
// to delete it.
BerichtVerbindung::~BerichtVerbindung() = default;

void BerichtVerbindung::setzeSeitenspeicher(int kibibyte)
{
    m_db->setPageCacheSize(kibibyte);
}

QList<GruppenAnzahl> BerichtVerbindung::gruppenAnzahlen(const DiensteAuswahl& auswahl)
{
    return alle(*m_db, BerichtAnweisungen::anzahl(auswahl), &gruppenAnzahl);
}

QList<ChorAnzahl> BerichtVerbindung::chorAnzahlen(const DiensteAuswahl& auswahl)
{
    return alle(*m_db, BerichtAnweisungen::chor(auswahl), &chorAnzahl);
}

std::optional<double> BerichtVerbindung::minimumD()
{
    PreparedStatement anweisung = m_db->prepare(BerichtAnweisungen::minimum());
    anweisung.start();
    std::optional<double> minimum;
    // The result is none both without a row and when zahl finds no number.
    if (anweisung.step())
        minimum = SpaltenLeser(anweisung).zahl("Minimum");
    anweisung.release();
    return minimum;
}

QList<MehrdauerDienst> BerichtVerbindung::mehrdauerDienste(const DiensteAuswahl& auswahl,
                                                           std::optional<double> minimumD)
{
    return alle(*m_db, BerichtAnweisungen::mehrdauer(auswahl, minimumD), &mehrdauerDienst);
}

void BerichtVerbindung::durchlaufeAbrechnung(const DiensteAuswahl& auswahl,
                                             const std::function<void(const AbrechnungsDienst&)>& jederDienst)
{
    PreparedStatement anweisung = m_db->prepare(BerichtAnweisungen::blatt(auswahl));
    anweisung.start();
    // The columns are found by name once, on the first row; the record's
    // texts keep their bytes from row to row.
    struct Spalten {
        int beginn, gruppe, art, faktor, km, bemerkung;
    };
    std::optional<Spalten> spalten;
    AbrechnungsDienst dienst;
    while (anweisung.step()) {
        if (!spalten)
            spalten = Spalten{anweisung.column("datum_von"), anweisung.column("gruppe"),
                              anweisung.column("Dienstart"), anweisung.column("stundenFaktor"),
                              anweisung.column("km"),        anweisung.column("bemerkung")};
        dienst.datumVon = anweisung.isNull(spalten->beginn)
                              ? std::nullopt
                              : std::optional<qint64>(anweisung.integer(spalten->beginn));
        setze(dienst.gruppe, anweisung.utf8(spalten->gruppe));
        setze(dienst.dienstart, anweisung.utf8(spalten->art));
        dienst.stundenFaktor = anweisung.real(spalten->faktor);
        setze(dienst.km, anweisung.utf8(spalten->km));
        setze(dienst.bemerkung, anweisung.utf8(spalten->bemerkung));
        // The next row overwrites this same record, so the receiver must copy what it wants to
        // keep.
        jederDienst(dienst);
    }
    anweisung.release();
}
