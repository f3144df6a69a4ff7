/*
 * Places input characters in order on the input places of a pattern, copies the separators and
 * fills what is left with the placeholder. The cursor is carried as a count of letters and digits,
 * as calculateCursorInAlphanumeric gives it, so it stays behind the same character when separators
 * shift.
 */
#include "musterformat/formatter_engine.h"

#include "musterformat/pattern_detector.h"

#include <algorithm>

FormatterEngine::FormatterEngine(QChar placeholder, LetterCase letterCase)
    : m_placeholder(placeholder)
    , m_letterCase(letterCase)
{
}

FormattedResult FormatterEngine::buildFormattedString(const QString& input, const QList<MaskSlot>& structure,
                                                      int cursorCount) const
{
    if (input.isEmpty())
        return {};
    QString output;
    output.reserve(structure.size());
    int cursor = -1;
    qsizetype i = 0;
    // For two places, "-" and two places, the input "ab12" with a count of 2 sets the cursor to 2
    // after "AB"; the "-" moves it to 3 in "AB-12". Input beyond the last place is dropped.
    for (const MaskSlot& slot : structure) {
        if (!slot.isInputPlace) {
            output += slot.character;
            // A separator directly behind the cursor is stepped over.
            if (cursor >= 0 && output.size() == cursor + 1)
                cursor = int(output.size());
        } else if (i < input.size()) {
            output += applyCase(input[i]);
            ++i;
            if (i == cursorCount && cursor < 0)
                cursor = int(output.size());
        } else {
            output += m_placeholder;
        }
    }
    if (cursor < 0)
        cursor = int(output.size());
    return {output, std::clamp(cursor, 0, int(output.size()))};
}

int FormatterEngine::calculateCursorInAlphanumeric(const FieldValue& value)
{
    // An offset outside the text is pulled to its nearer end. In "AB-12", offset 4 gives 3.
    const qsizetype end = std::clamp<qsizetype>(value.selection.baseOffset, 0, value.text.size());
    return int(
        std::count_if(value.text.begin(), value.text.begin() + end, PatternDetector::isAsciiLetterOrDigit));
}

QChar FormatterEngine::applyCase(QChar character) const
{
    if (!PatternDetector::isAsciiLetter(character))
        return character;
    switch (m_letterCase) {
    case LetterCase::Upper:
        return character.toUpper();
    case LetterCase::Lower:
        return character.toLower();
    case LetterCase::AsTyped:
        break;
    }
    return character;
}
