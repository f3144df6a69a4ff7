#include "bausteine/datum_eingabe_formatierer.h"

namespace {

bool isAsciiDigits(const QString& text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

QString convertRawDateZumDatumMitPunkt(const SqlValue& value) {
    // A negative or fractional number can also have eight characters; only
    // eight digits are a stored date.
    const QString raw = value.toText();
    if (raw.size() != 8 || !isAsciiDigits(raw))
        return {};
    return raw.mid(6, 2) + u'.' + raw.mid(4, 2) + u'.' + raw.left(4);
}

QString convertDatumZuDate(const QString& text) {
    if (text.size() != 10)
        return {};
    return text.mid(6, 4) + text.mid(3, 2) + text.left(2);
}

bool isValidDate(const QString& digits) {
    if (digits.size() != 8 || !isAsciiDigits(digits))
        return false;
    const int year = digits.left(4).toInt();
    const int month = digits.mid(4, 2).toInt();
    const int day = digits.mid(6, 2).toInt();
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

QString toOriginalFormatString(const QDate& date) {
    if (!date.isValid())
        return {};
    const QChar zero(u'0');
    return QStringLiteral("%1%2%3")
        .arg(date.year(), 4, 10, zero)
        .arg(date.month(), 2, 10, zero)
        .arg(date.day(), 2, 10, zero);
}
