/*
 * Fetches a column's value by name and judges it by the type stored in the file, not by the one
 * the column was declared with. The constructors set one of two pointers, and wert() and text()
 * choose their source by it; the other column readers go through wert(). Only the pointer is kept,
 * so the row or statement must outlive the reader, and over a statement a call reads whichever row
 * is current then.
 */
#include "daten/spalten_leser.h"

#include "datenbank/prepared_statement.h"

#include <QLocale>

namespace {

std::optional<qint64> ganzeZahlAusText(const QString& text)
{
    bool ok = false;
    // Blanks around the number are accepted, so " 42 " gives 42; "4.5", an empty text or a number
    // beyond 64 bits gives none.
    const qint64 zahl = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(zahl) : std::nullopt;
}

bool achtZiffern(const QString& text)
{
    if (text.size() != 8)
        return false;
    // Compared with 0 to 9 directly, because QChar::isDigit() would also let through the digits of
    // other scripts.
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Bytes another program stored, as text or as a blob.
bool istText(const SqlValue& w)
{
    return w.type() == SqlValue::Type::Text || w.type() == SqlValue::Type::Blob;
}

} // namespace

SqlValue SpaltenLeser::wert(const char* spalte) const
{
    // A name the result lacks becomes column -1, which value() answers with NULL.
    if (m_anweisung)
        return m_anweisung->value(m_anweisung->column(spalte));
    return m_zeile->value(QString::fromUtf8(spalte));
}

bool SpaltenLeser::istNull(const char* spalte) const
{
    return wert(spalte).isNull();
}

QString SpaltenLeser::text(const char* spalte) const
{
    // Asks the statement directly because it remembers short texts per column; going through
    // wert() would decode a repeated name anew for each row.
    if (m_anweisung)
        return m_anweisung->text(m_anweisung->column(spalte));
    return wert(spalte).toText();
}

std::optional<qint64> SpaltenLeser::ganzzahl(const char* spalte) const
{
    // The stored type decides about fractions: a real 12.7 gives 12, while the text "12.7" gives
    // none.
    const SqlValue w = wert(spalte);
    switch (w.type()) {
    case SqlValue::Type::Integer:
    case SqlValue::Type::Real:
        return w.toInt();
    // A blob reads as the text of its bytes, as every reader before it did.
    case SqlValue::Type::Text:
    case SqlValue::Type::Blob:
        return ganzeZahlAusText(w.toText());
    case SqlValue::Type::Null:
        break;
    }
    return std::nullopt;
}

qint64 SpaltenLeser::ganzzahlOderNull(const char* spalte) const
{
    return ganzzahl(spalte).value_or(0);
}

std::optional<double> SpaltenLeser::zahl(const char* spalte) const
{
    const SqlValue w = wert(spalte);
    switch (w.type()) {
    case SqlValue::Type::Integer:
    case SqlValue::Type::Real:
        return w.toDouble();
    case SqlValue::Type::Text:
    case SqlValue::Type::Blob: {
        bool ok = false;
        // The C locale reads "1.5" as 1.5 whatever language the user has set.
        const double zahl = QLocale::c().toDouble(w.toText().trimmed(), &ok);
        return ok ? std::optional<double>(zahl) : std::nullopt;
    }
    case SqlValue::Type::Null:
        break;
    }
    return std::nullopt;
}

QString SpaltenLeser::fremdStattGanzzahl(const char* spalte) const
{
    const SqlValue w = wert(spalte);
    return istText(w) && !ganzzahl(spalte) ? w.toText() : QString();
}

QString SpaltenLeser::fremdStattZahl(const char* spalte) const
{
    const SqlValue w = wert(spalte);
    return istText(w) && !zahl(spalte) ? w.toText() : QString();
}

bool SpaltenLeser::markiert(const char* spalte) const
{
    const SqlValue w = wert(spalte);
    // The type is tested first, so that a text "1" is no mark.
    return (w.isInteger() || w.isReal()) && w.toDouble() == 1.0;
}

bool SpaltenLeser::schalter(const char* spalte) const
{
    const SqlValue w = wert(spalte);
    return (w.isInteger() || w.isReal()) && w.toDouble() != 0.0;
}

std::optional<qint64> SpaltenLeser::datum(const char* spalte) const
{
    return datumAus(wert(spalte));
}

std::optional<qint64> SpaltenLeser::datumAus(const SqlValue& wert)
{
    // A negative or fractional number can also be written with eight
    // characters; only eight digits are a stored date (a real 20240315.0
    // reads as those).
    const QString text = wert.toText();
    if (!achtZiffern(text))
        return std::nullopt;
    // Needs no check of its own: eight digits always fit. Month and day are not looked at, so
    // 20241399 passes too.
    return text.toLongLong();
}
