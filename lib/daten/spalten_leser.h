#pragma once

#include "app_global.h"
#include "datenbank/result_row.h"

class PreparedStatement;

#include <QString>
#include <optional>

// Reads one column of a row as the type its record declares. A file written
// by another program may hold NULL or another type in any column; each reader
// says what it makes of that, so every record reads such a file the same way.
class APP_EXPORT SpaltenLeser {
public:
    // A row read whole, or the current row of a statement stepped through
    // (long lists, which are not held twice).
    explicit SpaltenLeser(const ResultRow& zeile)
        : m_zeile(&zeile)
    {
    }
    explicit SpaltenLeser(const PreparedStatement& anweisung)
        : m_anweisung(&anweisung)
    {
    }

    // NULL, or a name the row does not have.
    bool istNull(const char* spalte) const;
    // NULL as the empty text; a number as its decimal text.
    QString text(const char* spalte) const;
    // NULL, and a text that is no whole number, as none; a real cut to its
    // whole part, saturated at the ends of the range.
    std::optional<qint64> ganzzahl(const char* spalte) const;
    // As ganzzahl(), with 0 for none: identifiers and times, which the
    // program itself never leaves NULL.
    qint64 ganzzahlOderNull(const char* spalte) const;
    // NULL, and a text that is no number, as none.
    std::optional<double> zahl(const char* spalte) const;
    // What another program wrote into a number column instead of a number:
    // the text the two readers above refuse; empty for a number or NULL. A
    // form shows it, so that saving does not silently replace it.
    QString fremdStattGanzzahl(const char* spalte) const;
    QString fremdStattZahl(const char* spalte) const;
    // A default mark: only a stored 1 (integer or real) is one.
    bool markiert(const char* spalte) const;
    // A yes/no column: any number but 0 is yes; NULL and texts are no.
    bool schalter(const char* spalte) const;
    // A date stored as yyyymmdd: eight digits as an integer, an integral
    // real or a text; anything else as none.
    std::optional<qint64> datum(const char* spalte) const;

    // The same reading of one value, for readers outside a row.
    static std::optional<qint64> datumAus(const SqlValue& wert);

private:
    SqlValue wert(const char* spalte) const;
    const ResultRow* m_zeile = nullptr;
    const PreparedStatement* m_anweisung = nullptr;
};
