#include "bausteine/datum_text.h"

#include <QHash>
#include <QTimeZone>
#include <limits>
#include <map>
#include <memory>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

// Building a formatter loads ICU's locale data; each thread keeps one per skeleton.
const icu::SimpleDateFormat* formatFor(const QString& skeleton)
{
    thread_local std::map<QString, std::unique_ptr<icu::SimpleDateFormat>> formats;
    auto found = formats.find(skeleton);
    if (found != formats.end())
        return found->second.get();

    const icu::Locale german("de", "DE");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(german, status));
    icu::UnicodeString pattern;
    if (U_SUCCESS(status))
        pattern = generator->getBestPattern(toIcu(skeleton), status);
    std::unique_ptr<icu::SimpleDateFormat> format;
    if (U_SUCCESS(status))
        format = std::make_unique<icu::SimpleDateFormat>(pattern, german, status);
    // Dates arrive as the local calendar day at noon UTC, so no time-zone
    // shift can move them to a neighbouring day. The calendar is Gregorian
    // also before 1582, as QDate's, the date fields' and the workbook's:
    // ICU's default would name 1 March 1500 "20.2.1500".
    std::unique_ptr<icu::GregorianCalendar> kalender;
    if (U_SUCCESS(status))
        kalender =
            std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createTimeZone("UTC"), german, status);
    if (U_SUCCESS(status))
        kalender->setGregorianChange(-std::numeric_limits<double>::max(), status);
    if (U_FAILURE(status))
        format.reset();
    else
        format->adoptCalendar(kalender.release());
    return formats.emplace(skeleton, std::move(format)).first->second.get();
}

} // namespace

QString DatumText::skeleton(const QDate& date, const QString& skeleton)
{
    if (!date.isValid())
        return {};
    // A report writes the same days again and again, and ICU takes its time
    // for each; the texts of a few thousand days are kept per thread.
    thread_local std::map<QString, QHash<qint64, QString>> geschrieben;
    QHash<qint64, QString>& texte = geschrieben[skeleton];
    if (const auto gefunden = texte.constFind(date.toJulianDay()); gefunden != texte.cend())
        return *gefunden;
    QString ergebnis;
    if (const icu::SimpleDateFormat* format = formatFor(skeleton)) {
        const QDateTime noon(date, QTime(12, 0), QTimeZone::utc());
        icu::UnicodeString text;
        format->format(UDate(noon.toMSecsSinceEpoch()), text);
        ergebnis = fromIcu(text);
    } else {
        ergebnis = date.toString(QStringLiteral("d.M.yyyy"));
    }
    if (texte.size() >= 4096)
        texte.clear();
    texte.insert(date.toJulianDay(), ergebnis);
    return ergebnis;
}

QString DatumText::skeleton(const QDateTime& zeitpunkt, const QString& skeleton)
{
    if (!zeitpunkt.isValid())
        return {};
    const QDateTime lokal = zeitpunkt.toLocalTime();
    const icu::SimpleDateFormat* format = formatFor(skeleton);
    if (!format)
        return lokal.toString(QStringLiteral("d.M.yyyy HH:mm"));
    // The formatter works in UTC; the local wall clock is handed over as if it
    // were UTC, so ICU's and Qt's time-zone tables can never disagree.
    const QDateTime wandUhr(lokal.date(), lokal.time(), QTimeZone::utc());
    icu::UnicodeString text;
    format->format(UDate(wandUhr.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QString DatumText::datumUndUhrzeit(const QDateTime& zeitpunkt)
{
    if (!zeitpunkt.isValid())
        return {};
    return skeleton(zeitpunkt.toLocalTime().date(), QStringLiteral("yMMMMd")) + u' ' +
           skeleton(zeitpunkt, QStringLiteral("Hm"));
}
