#include "bausteine/datum_text.h"

#include <QHash>
#include <QTimeZone>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <vector>

namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

// A pattern of day, month and year numbers between literal texts, as ICU
// gives for "yMd" ("d.M.y"): written without ICU's formatter, which takes
// as long for one date as laying out the line it stands in, and a report
// writes thousands. Any other field leaves the pattern to ICU.
class ZiffernMuster {
public:
    static std::optional<ZiffernMuster> aus(const icu::UnicodeString& muster)
    {
        ZiffernMuster z;
        const QString text = fromIcu(muster);
        for (qsizetype i = 0; i < text.size();) {
            const QChar c = text[i];
            if (c == u'\'') {
                // Quoted text, '' for a quote itself.
                const qsizetype ende = text.indexOf(u'\'', i + 1);
                if (ende < 0)
                    return std::nullopt;
                z.m_teile.push_back(
                    {0, 0, ende == i + 1 ? QStringLiteral("'") : text.mid(i + 1, ende - i - 1)});
                i = ende + 1;
                continue;
            }
            qsizetype j = i + 1;
            while (j < text.size() && text[j] == c)
                ++j;
            const int breite = int(j - i);
            const bool feld = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            if (!feld)
                z.m_teile.push_back({0, 0, text.mid(i, j - i)});
            else if ((c == u'd' || c == u'M') && breite <= 2)
                z.m_teile.push_back({char(c.unicode()), breite, {}});
            else if (c == u'y' && breite != 2)
                z.m_teile.push_back({'y', breite, {}});
            else
                return std::nullopt;
            i = j;
        }
        return z;
    }

    // ICU writes years of eras before the common era in its own way.
    static bool kann(const QDate& datum) { return datum.year() >= 1; }

    QString schreibe(const QDate& datum) const
    {
        QString text;
        for (const Teil& teil : m_teile) {
            if (!teil.feld) {
                text += teil.text;
                continue;
            }
            const int zahl = teil.feld == 'd' ? datum.day() : teil.feld == 'M' ? datum.month() : datum.year();
            text += QString::number(zahl).rightJustified(teil.breite, u'0');
        }
        return text;
    }

private:
    struct Teil {
        char feld; // 'd', 'M', 'y' or 0 for the literal text
        int breite;
        QString text;
    };
    std::vector<Teil> m_teile;
};

struct Formatierer {
    std::unique_ptr<icu::SimpleDateFormat> icu;
    std::optional<ZiffernMuster> ziffern;
};

// Building a formatter loads ICU's locale data; each thread keeps one per skeleton.
const Formatierer& formatFor(const QString& skeleton)
{
    thread_local std::map<QString, Formatierer> formats;
    auto found = formats.find(skeleton);
    if (found != formats.end())
        return found->second;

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
    Formatierer f;
    if (U_SUCCESS(status)) {
        format->adoptCalendar(kalender.release());
        f.icu = std::move(format);
        f.ziffern = ZiffernMuster::aus(pattern);
    }
    return formats.emplace(skeleton, std::move(f)).first->second;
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
    const Formatierer& format = formatFor(skeleton);
    if (format.ziffern && ZiffernMuster::kann(date)) {
        ergebnis = format.ziffern->schreibe(date);
    } else if (format.icu) {
        const QDateTime noon(date, QTime(12, 0), QTimeZone::utc());
        icu::UnicodeString text;
        format.icu->format(UDate(noon.toMSecsSinceEpoch()), text);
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
    const icu::SimpleDateFormat* format = formatFor(skeleton).icu.get();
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
