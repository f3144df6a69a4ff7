/*
 * Converts dates between field text, stored digits and calendar dates, and lays typed text onto
 * masks. formatEditUpdate gets a field's value before and after an edit, tells a deletion or a
 * typed separator from other changes, and answers with the new value or, to refuse it, the old
 * one. The usual route strips the separators, takes the first mask that fits, builds the text from
 * it and works out the cursor anew.
 */
#include "bausteine/datum_eingabe_formatierer.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <vector>

namespace {

// Start and end (UTF-16 offsets) of each user-perceived character of text.
struct Grapheme {
    int start;
    int end;
};

std::vector<Grapheme> graphemes(const QString& text)
{
    std::vector<Grapheme> result;
    if (text.isEmpty())
        return result;
    // Creating a break iterator loads ICU's rules; one per thread is enough.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // A failed creation leaves a null pointer for the rest of the thread; it is not tried
        // again.
        return U_SUCCESS(status) ? std::move(created) : nullptr;
    }();
    if (!iterator) {
        // Without ICU's data every code unit counts as a character of its own.
        for (int i = 0; i < text.size(); ++i)
            result.push_back({i, i + 1});
        return result;
    }
    // Aliases the QString's buffer without copying it. The iterator goes on referring to it, so
    // each call must set its own text before walking.
    const icu::UnicodeString unicode(false, reinterpret_cast<const UChar*>(text.utf16()),
                                     int32_t(text.size()));
    iterator->setText(unicode);
    int start = iterator->first();
    // Each boundary ends one character and starts the next: "e" with a combining accent, then "1",
    // gives {0,2} and {2,3}.
    for (int end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next()) {
        result.push_back({start, end});
        start = end;
    }
    return result;
}

int clampOffset(int offset, int length)
{
    return std::clamp(offset, 0, length);
}

// Whatever a formatter gives back must have its selection inside its text.
FieldValue insideText(FieldValue value)
{
    const int length = int(value.text.size());
    value.selection.baseOffset = clampOffset(value.selection.baseOffset, length);
    value.selection.extentOffset = clampOffset(value.selection.extentOffset, length);
    return value;
}

// True for an empty text too, so callers check the length first.
bool isAsciiDigits(const QString& text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// month must be 1 to 12, as it indexes the table; isValidDate tests that before calling.
int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

QString convertRawDateZumDatumMitPunkt(std::optional<qint64> value)
{
    if (!value)
        return {};
    // A negative number can also have eight characters; only eight digits
    // are a stored date.
    const QString raw = QString::number(*value);
    if (raw.size() != 8 || !isAsciiDigits(raw))
        return {};
    return raw.mid(6, 2) + u'.' + raw.mid(4, 2) + u'.' + raw.left(4);
}

QString convertDatumZuDate(const QString& text)
{
    // Only the length is tested, and the separators at positions 2 and 5 are dropped unread;
    // isValidDate can judge the digits. "03.09.2024" gives "20240903".
    if (text.size() != 10)
        return {};
    return text.mid(6, 4) + text.mid(3, 2) + text.left(2);
}

bool isValidDate(const QString& digits)
{
    if (digits.size() != 8 || !isAsciiDigits(digits))
        return false;
    const int year = digits.left(4).toInt();
    const int month = digits.mid(4, 2).toInt();
    const int day = digits.mid(6, 2).toInt();
    // The order matters: && stops before daysInMonth sees a month outside 1 to 12. 20230229 fails
    // because that February has 28 days.
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

QString toOriginalFormatString(const QDate& date)
{
    if (!date.isValid())
        return {};
    const QChar zero(u'0');
    return QStringLiteral("%1%2%3")
        .arg(date.year(), 4, 10, zero)
        .arg(date.month(), 2, 10, zero)
        .arg(date.day(), 2, 10, zero);
}

// ---------------------------------------------------------------------------

std::map<QChar, QRegularExpression> MaskFormatter::Defaults::wildcards()
{
    return {{u'#', QRegularExpression(QStringLiteral("[0-9]"))},
            {u'@', QRegularExpression(QStringLiteral("[a-zA-Z]"))}};
}

QStringList MaskFormatter::Defaults::decorators()
{
    return {QStringLiteral(" "), QStringLiteral("."), QStringLiteral("("),
            QStringLiteral(")"), QStringLiteral("-"), QStringLiteral("+"),
            QStringLiteral("|"), QStringLiteral("/"), QStringLiteral(":")};
}

MaskFormatter::MaskFormatter(QStringList masks, std::map<QChar, QRegularExpression> wildcards,
                             QStringList decorators)
    : _masks(std::move(masks))
    , _wildcards(std::move(wildcards))
    , _decorators(std::move(decorators))
{
    // The searches return the first mask that fits, so this order picks the shortest; masks of
    // equal length stay in the order given.
    std::stable_sort(_masks.begin(), _masks.end(),
                     [](const QString& a, const QString& b) { return a.size() < b.size(); });
}

std::shared_ptr<MaskFormatter> MaskFormatter::datumMaske()
{
    return std::make_shared<MaskFormatter>(QStringList{QStringLiteral("##.##.####")});
}

std::shared_ptr<MaskFormatter> MaskFormatter::datumZeitMaske()
{
    return std::make_shared<MaskFormatter>(QStringList{QStringLiteral("##.##.#### ##:##")});
}

// The mask is chosen afresh from the whole new text at each edit. "11:30" with a typed 5 has five
// digits and becomes "11.30.5"; deleting that 5 leaves the dots, so the field stays on the longer
// mask.
FieldValue UhrzeitOderDatumZeitMaske::formatEditUpdate(const FieldValue& oldValue, const FieldValue& newValue)
{
    int ziffern = 0;
    bool datumZeichen = false;
    for (const QChar c : newValue.text) {
        ziffern += c >= u'0' && c <= u'9' ? 1 : 0;
        datumZeichen = datumZeichen || c == u'.' || c == u' ';
    }
    return datumZeichen || ziffern > 4 ? m_datumZeit.formatEditUpdate(oldValue, newValue)
                                       : m_uhrzeit.formatEditUpdate(oldValue, newValue);
}

std::shared_ptr<MaskFormatter> datumMaske()
{
    return MaskFormatter::datumMaske();
}

FieldValue MaskFormatter::formatEditUpdate(const FieldValue& oldValue, const FieldValue& newValue)
{
    const int oldLength = int(oldValue.text.size());
    const int newLength = int(newValue.text.size());
    FieldValue result;
    // A replaced selection can change the length by any amount, so the length tests below would
    // misread it.
    if (!oldValue.selection.isCollapsed()) {
        result = _default(oldValue, newValue);
    } else if (newLength == oldLength - 1) {
        // Removing the last non-decorator leaves nothing to lay onto the mask.
        result = countDecorators(newValue.text) == newLength ? newValue : _default(oldValue, newValue);
    } else if (oldLength - countDecorators(oldValue.text) == newLength - countDecorators(newValue.text) &&
               newLength == oldLength + 1) {
        // One unit more with as many non-decorators as before means that a decorator was typed.
        result = _addedDecorator(oldValue, newValue);
    } else {
        result = _default(oldValue, newValue);
    }
    return insideText(std::move(result));
}

FieldValue MaskFormatter::_default(const FieldValue& oldValue, const FieldValue& newValue) const
{
    const QString clean = _getClean(newValue.text);
    const std::optional<QString> mask = _findMask(clean);
    // No mask takes this input, for instance a letter or a ninth digit in a date field, so the
    // whole edit is dropped.
    if (!mask)
        return oldValue;
    const QString built = _buildMask(clean, *mask);
    const int cursor = _calculateNewCursor(newValue.text, newValue.selection.baseOffset, built);
    return FieldValue::at(built, cursor);
}

FieldValue MaskFormatter::_addedDecorator(const FieldValue& oldValue, const FieldValue& newValue) const
{
    const int typedAt = newValue.selection.baseOffset;
    const std::optional<QString> mask = _charByCharSearch(newValue.text);
    if (typedAt != newValue.text.size()) {
        // Typed inside the text: the separator is already there, step over it.
        return FieldValue::at(oldValue.text, _moveToNextNonDecorator(oldValue, typedAt));
    }
    // On "##.##.####" a "." after "12" matches position 2 and stays. A "." after "1", or a "-"
    // after "12", fits no mask, and the old value comes back.
    if (!mask || mask->size() <= typedAt - 1)
        return oldValue;
    return mask->at(typedAt - 1) == newValue.text.at(typedAt - 1) ? newValue : oldValue;
}

QString MaskFormatter::_getClean(const QString& text) const
{
    QString clean;
    clean.reserve(text.size());
    for (const Grapheme& g : graphemes(text)) {
        const QStringView character = QStringView(text).mid(g.start, g.end - g.start);
        if (!isDecorator(character))
            clean += character;
    }
    return clean;
}

// Input shorter than the mask still fits, and empty input fits the first mask. On "##.##.####",
// "1203" is used up with k at 5, one dot having been stepped over; a ninth digit finds k at 10 and
// fails.
std::optional<QString> MaskFormatter::_findMask(const QString& clean) const
{
    for (const QString& mask : _masks) {
        bool fits = true;
        qsizetype k = 0;
        for (qsizetype j = 0; j < clean.size() && fits;) {
            if (k >= mask.size()) {
                fits = false;
            } else if (isDecoratorSymbol(mask[k])) {
                ++k;
            } else {
                fits =
                    _wildcards.contains(mask[k]) ? matchesWildcard(mask[k], clean[j]) : clean[j] == mask[k];
                ++k;
                ++j;
            }
        }
        if (fits)
            return mask;
    }
    return std::nullopt;
}

// Unlike _findMask, this compares position by position with the decorators left in place. The
// length test keeps mask[j] in range, and a shorter text fits as the beginning of a mask.
std::optional<QString> MaskFormatter::_charByCharSearch(const QString& text) const
{
    for (const QString& mask : _masks) {
        bool taken = text.size() <= mask.size();
        for (qsizetype j = 0; j < text.size() && taken; ++j) {
            const QChar m = mask[j];
            if (isDecoratorSymbol(m))
                taken = m == text[j];
            else if (_wildcards.contains(m))
                taken = matchesWildcard(m, text[j]);
            else
                taken = m == text[j];
        }
        if (taken)
            return mask;
    }
    return std::nullopt;
}

// clean must already fit mask, as _findMask has established; wildcards and literal characters are
// not tested again here.
QString MaskFormatter::_buildMask(const QString& clean, const QString& mask) const
{
    QString built;
    qsizetype j = 0;
    // Decorators behind the last input character are left for the next one to
    // bring along: 1203 gives "12.03", not "12.03.".
    for (qsizetype i = 0; i < mask.size() && j < clean.size(); ++i) {
        if (isDecoratorSymbol(mask[i])) {
            built += mask[i];
        } else {
            built += clean[j];
            ++j;
        }
    }
    return built;
}

// Keeps the cursor behind the same input character, not at the same offset. Typing 0 after "12"
// gives "120" with offset 3; the third character ends at 4 in "12.0", so the cursor goes there.
int MaskFormatter::_calculateNewCursor(const QString& text, int offset, const QString& built) const
{
    if (offset < 0)
        return 0;
    const QString before = text.left(offset);
    int wanted = 0;
    for (const Grapheme& g : graphemes(before)) {
        if (!isDecorator(QStringView(before).mid(g.start, g.end - g.start)))
            ++wanted;
    }
    if (wanted == 0)
        return 0;
    int seen = 0;
    for (const Grapheme& g : graphemes(built)) {
        if (!isDecorator(QStringView(built).mid(g.start, g.end - g.start)) && ++seen == wanted)
            return g.end;
    }
    return int(built.size());
}

// offset is the cursor behind the typed decorator, one further than in the old text. With "12.03"
// and the cursor at 1, a "." gives offset 2; the dot there is skipped, and 1 + 1 + 1 puts the
// cursor at 3, before the 0.
int MaskFormatter::_moveToNextNonDecorator(const FieldValue& oldValue, int offset) const
{
    int skipped = 0;
    for (qsizetype i = std::max(offset, 0); i < oldValue.text.size(); ++i) {
        if (!isDecorator(QStringView(oldValue.text).mid(i, 1)))
            break;
        ++skipped;
    }
    // The old cursor may lie anywhere, even at INT_MAX; the sum must not overflow.
    const qint64 cursor = qint64(oldValue.selection.baseOffset) + skipped + 1;
    return int(std::clamp<qint64>(cursor, 0, oldValue.text.size()));
}

bool MaskFormatter::isDecorator(QStringView character) const
{
    for (const QString& decorator : _decorators) {
        if (character.contains(decorator))
            return true;
    }
    return false;
}

bool MaskFormatter::isDecoratorSymbol(QChar maskCharacter) const
{
    return isDecorator(QStringView(&maskCharacter, 1));
}

bool MaskFormatter::matchesWildcard(QChar maskCharacter, QChar input) const
{
    // A symbol without an entry gives false; _findMask and _charByCharSearch ask for the entry
    // first and otherwise compare the character literally.
    const auto found = _wildcards.find(maskCharacter);
    return found != _wildcards.end() && found->second.match(QString(input)).hasMatch();
}

int MaskFormatter::countDecorators(const QString& text) const
{
    int count = 0;
    for (const Grapheme& g : graphemes(text)) {
        if (isDecorator(QStringView(text).mid(g.start, g.end - g.start)))
            ++count;
    }
    return count;
}
