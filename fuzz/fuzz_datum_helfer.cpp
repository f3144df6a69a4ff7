// Feeds the date text helpers directly: the mask target reaches them only when
// its text happens to be ten characters. The first byte chooses what the rest
// is (its value modulo 6, so the digits "0" to "5" serve): a stored value of
// every kind SQLite can hand over (NULL, text, integer, real) or a calendar
// date. Integers and reals are read as decimal text when the rest parses as
// one, so the seeds stay readable, otherwise as raw bytes, which reaches every
// bit pattern (NaN payloads, infinities, denormals).
//
//   "0"        NULL
//   "1<utf-8>" text
//   "2<utf-16>" text of raw UTF-16 code units, lone surrogates included
//   "3<int>"   integer
//   "4<real>"  real
//   "5<int>"   the calendar date with that Julian day

#include "bausteine/datum_eingabe_formatierer.h"
#include "daten/spalten_leser.h"

#include <QDate>
#include <cstring>
#include <string>

namespace {

void check(bool promise)
{
    if (!promise)
        __builtin_trap();
}

bool isAsciiDigits(const QString& text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// "dd.mm.yyyy" with ASCII digits.
bool isDottedDate(const QString& text)
{
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return false;
    return isAsciiDigits(text.left(2) + text.mid(3, 2) + text.mid(6));
}

// An oracle independent of the helpers: Qt's calendar knows every year but 0,
// which the proleptic Gregorian calendar counts as a leap year like 2000.
bool existsInCalendar(const QString& digits)
{
    const int year = digits.left(4).toInt();
    return QDate(year == 0 ? 2000 : year, digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt()).isValid();
}

template <typename T> T rawNumber(const uint8_t* bytes, size_t size)
{
    T value{};
    std::memcpy(&value, bytes, std::min(size, sizeof(T)));
    return value;
}

SqlValue storedValue(char kind, const uint8_t* bytes, size_t size)
{
    const QString decimal = QString::fromLatin1(reinterpret_cast<const char*>(bytes), qsizetype(size));
    bool ok = false;
    switch (kind) {
    case 1:
        return SqlValue(QString::fromUtf8(reinterpret_cast<const char*>(bytes), qsizetype(size)));
    case 2: {
        // Copied first: the bytes after the kind byte are not aligned for 16 bits.
        std::u16string units(size / 2, u'\0');
        std::memcpy(units.data(), bytes, units.size() * sizeof(char16_t));
        return SqlValue(QString::fromStdU16String(units));
    }
    case 3: {
        const qint64 number = decimal.toLongLong(&ok);
        return SqlValue(ok ? number : rawNumber<qint64>(bytes, size));
    }
    case 4: {
        const double number = decimal.toDouble(&ok);
        return SqlValue(ok ? number : rawNumber<double>(bytes, size));
    }
    default:
        return SqlValue();
    }
}

// The stored value's way to the field and back.
void checkStoredValue(const SqlValue& value)
{
    // Every reader takes every value; the sanitizers watch the conversions.
    (void)value.toInt();
    (void)value.toDouble();
    const QString raw = value.toText();

    // Eight digits are a valid date when the calendar has that day, whatever
    // the year, 0000 to 0999 included.
    const bool eightDigits = raw.size() == 8 && isAsciiDigits(raw);
    check(isValidDate(raw) == (eightDigits && existsInCalendar(raw)));
    // A stored date shows as field text, valid or not, unless its year is
    // below 1000: read as a number, such a year has lost its leading zero,
    // and seven digits are no stored date.
    const QString dotted = convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(value));
    const bool stored = eightDigits && raw.front() != u'0';
    check(dotted.isEmpty() != stored);
    if (stored) {
        check(isDottedDate(dotted));
        check(convertDatumZuDate(dotted) == raw);
    }

    // The field text way: whatever is typed, only ten characters give digits.
    const QString digits = convertDatumZuDate(raw);
    check(digits.isEmpty() || raw.size() == 10);
    if (raw.size() == 10)
        check(digits.size() == 8);
    if (isValidDate(digits) && digits.front() != u'0')
        check(isDottedDate(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue(digits)))));
}

void checkCalendarDate(const QDate& date)
{
    const QString digits = toOriginalFormatString(date);
    check(digits.isEmpty() == !date.isValid());
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return;
    // Four-digit years make the stored form, and it leads back to the same day.
    // A year before 1000 loses its leading zero as a number and is no stored
    // date.
    check(digits.size() == 8 && isValidDate(digits));
    if (date.year() < 1000)
        return;
    const QString dotted =
        convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue(digits.toLongLong())));
    check(isDottedDate(dotted));
    check(convertDatumZuDate(dotted) == digits);
    check(dotted.left(2).toInt() == date.day() && dotted.mid(3, 2).toInt() == date.month() &&
          dotted.mid(6).toInt() == date.year());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size == 0)
        return 0;
    const char kind = char(bytes[0] % 6);
    if (kind == 5) {
        const QString decimal =
            QString::fromLatin1(reinterpret_cast<const char*>(bytes + 1), qsizetype(size - 1));
        bool ok = false;
        const qint64 day = decimal.toLongLong(&ok);
        checkCalendarDate(QDate::fromJulianDay(ok ? day : rawNumber<qint64>(bytes + 1, size - 1)));
    } else {
        checkStoredValue(storedValue(kind, bytes + 1, size - 1));
    }
    return 0;
}
