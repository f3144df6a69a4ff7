/*
 * Rebuilds the whole field on each edit: the new text is stripped to its letters and digits, the
 * matcher picks a pattern and the engine lays the characters onto it. The constructor caches the
 * pattern structures that these edits look up. An edit that fits no pattern leaves the old text in
 * place.
 */
#include "musterformat/pattern_input_formatter.h"

#include "musterformat/pattern_detector.h"

PatternInputFormatter::PatternInputFormatter(QStringList patterns)
    : m_patterns(std::move(patterns))
    , m_engine(u'#', LetterCase::Upper)
{
    for (const QString& pattern : m_patterns)
        m_matcher.buildAndCacheMaskStructure(pattern);
}

FieldValue PatternInputFormatter::formatEditUpdate(const FieldValue& oldValue, const FieldValue& newValue)
{
    // Empty input fits any pattern, so without this return a cleared field would go on to the
    // engine.
    if (newValue.text.isEmpty())
        return FieldValue::at(QString(), 0);

    QString input;
    input.reserve(newValue.text.size());
    for (QChar c : newValue.text) {
        if (PatternDetector::isAsciiLetterOrDigit(c))
            input += c;
    }
    const int alsoRemove = _checkSeparatorDeletion(oldValue, newValue);
    if (alsoRemove >= 0 && alsoRemove < input.size())
        input.remove(alsoRemove, 1);

    const std::optional<QString> pattern = m_matcher.findBestMatch(m_patterns, input);
    if (!pattern) {
        // Refused: the field keeps what it had, with its selection inside it.
        FieldValue kept = oldValue;
        const int length = int(kept.text.size());
        kept.selection.baseOffset = std::clamp(kept.selection.baseOffset, 0, length);
        kept.selection.extentOffset = std::clamp(kept.selection.extentOffset, 0, length);
        return kept;
    }
    const FormattedResult built =
        m_engine.buildFormattedString(input, m_matcher.getMaskStructure(*pattern),
                                      FormatterEngine::calculateCursorInAlphanumeric(newValue));
    return FieldValue::at(built.text, built.cursor);
}

// The index counts letters and digits only, matching the stripped input. In "12,3" a backspace at
// offset 3 removes the comma: two characters stand before it, so 1 is returned and "123" becomes
// "13". With none before it, the result is -1, the same as for no deletion.
int PatternInputFormatter::_checkSeparatorDeletion(const FieldValue& oldValue, const FieldValue& newValue)
{
    const int proposed = newValue.selection.baseOffset;
    const bool backspace = newValue.text.size() == oldValue.text.size() - 1 &&
                           qint64(oldValue.selection.baseOffset) == qint64(proposed) + 1;
    if (!backspace || proposed < 0 || proposed >= oldValue.text.size() ||
        PatternDetector::isAsciiLetterOrDigit(oldValue.text[proposed]))
        return -1;
    const int before = int(std::count_if(oldValue.text.begin(), oldValue.text.begin() + proposed,
                                         PatternDetector::isAsciiLetterOrDigit));
    return before - 1;
}
