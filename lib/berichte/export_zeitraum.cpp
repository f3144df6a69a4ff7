/*
 * Turns a choice such as last month into two bounds and turns bounds back into the text for a file
 * name. The choices are built from whole days, midnight to 23:59:59.999, and dateiText recognises
 * such periods again by comparing days and times, so typed bounds get the same short names.
 */
#include "berichte/export_zeitraum.h"

namespace {

QDateTime anfang(const QDate& tag)
{
    return QDateTime(tag, QTime(0, 0));
}

QDateTime ende(const QDate& tag)
{
    return QDateTime(tag, QTime(23, 59, 59, 999));
}

ExportZeitraum tage(const QDate& erster, const QDate& letzter)
{
    return {anfang(erster), ende(letzter)};
}

QString tagText(const QDate& tag)
{
    return tag.toString(QStringLiteral("yyyy-MM-dd"));
}

// Whether the bounds are exactly the whole days from erster to letzter: the
// start at midnight, the end on the last day (a typed end has no seconds).
bool ganzeTage(const ExportZeitraum& z, const QDate& erster, const QDate& letzter)
{
    // An end typed as 23:59 counts as the whole day, one at 23:58 does not. Both bounds must be
    // set, which dateiText checks first.
    return z.ab->date() == erster && z.ab->time() == QTime(0, 0) && z.bis->date() == letzter &&
           z.bis->time() >= QTime(23, 59);
}

} // namespace

ExportZeitraum ExportZeitraum::monat(int jahr, int monat)
{
    const QDate erster(jahr, monat, 1);
    return tage(erster, erster.addMonths(1).addDays(-1));
}

ExportZeitraum ExportZeitraum::fuer(Wahl wahl, const QDate& heute)
{
    switch (wahl) {
    case Wahl::LetzterMonat: {
        // addMonths shortens a day the target month lacks, so 31 March gives the end of February
        // and not a day in March.
        const QDate vorher = heute.addMonths(-1);
        return monat(vorher.year(), vorher.month());
    }
    case Wahl::DieserMonat:
        return monat(heute.year(), heute.month());
    case Wahl::LetztesQuartal: {
        // Integer division finds the quarter's first month: May gives (5 - 1) / 3 * 3 + 1 = 4, so
        // the last quarter runs from 1 January to 31 March.
        const QDate diesesQuartal(heute.year(), (heute.month() - 1) / 3 * 3 + 1, 1);
        const QDate erster = diesesQuartal.addMonths(-3);
        return tage(erster, diesesQuartal.addDays(-1));
    }
    case Wahl::LetztesJahr:
        return tage(QDate(heute.year() - 1, 1, 1), QDate(heute.year() - 1, 12, 31));
    }
    return {};
}

std::optional<QDate> ExportZeitraum::einMonat() const
{
    if (!ab || !bis || !ab->isValid() || !bis->isValid())
        return std::nullopt;
    const QDate von = ab->date();
    const QDate bisTag = bis->date();
    // Bounds in reverse order name no month, even within the same one.
    if (von.year() != bisTag.year() || von.month() != bisTag.month() || *bis < *ab)
        return std::nullopt;
    return QDate(von.year(), von.month(), 1);
}

QString ExportZeitraum::dateiText() const
{
    const bool mitAb = ab && ab->isValid();
    const bool mitBis = bis && bis->isValid();
    if (!mitAb && !mitBis)
        return {};
    if (!mitBis)
        return QStringLiteral("ab ") + tagText(ab->date());
    if (!mitAb)
        return QStringLiteral("bis ") + tagText(bis->date());
    const QDate von = ab->date();
    const QDate monatsEnde = QDate(von.year(), von.month(), 1).addMonths(1).addDays(-1);
    if (von.day() == 1 && ganzeTage(*this, von, monatsEnde))
        return von.toString(QStringLiteral("yyyy-MM"));
    // 1 October to 31 December 2026 passes with 9 % 3 = 0 and gives 9 / 3 + 1, so "2026-Q4".
    if (von.day() == 1 && (von.month() - 1) % 3 == 0 && ganzeTage(*this, von, von.addMonths(3).addDays(-1)))
        return QStringLiteral("%1-Q%2").arg(von.year()).arg((von.month() - 1) / 3 + 1);
    if (von.day() == 1 && von.month() == 1 && ganzeTage(*this, von, QDate(von.year(), 12, 31)))
        return QString::number(von.year());
    return tagText(von) + QStringLiteral(" bis ") + tagText(bis->date());
}
