/*
 * Classifies characters for the pattern code: which are input places, and whether a place wants a
 * digit or a letter. Only the date and time letters depend on the rest of the pattern. Nothing is
 * stored, so calls may come in any order.
 */
#include "musterformat/pattern_detector.h"

namespace {

bool isDateTimeLetter(QChar character)
{
    switch (character.unicode()) {
    case u'd':
    case u'M':
    case u'y':
    case u'H':
    case u'm':
    case u's':
        return true;
    default:
        return false;
    }
}

} // namespace

bool PatternDetector::isDateTimePattern(const QString& pattern)
{
    bool hasSeparator = false;
    bool hasDateTimeLetter = false;
    for (QChar c : pattern) {
        hasSeparator = hasSeparator || c == u'/' || c == u'-' || c == u':';
        hasDateTimeLetter = hasDateTimeLetter || isDateTimeLetter(c);
    }
    return hasSeparator && hasDateTimeLetter;
}

bool PatternDetector::expectsDigit(QChar character, const QString& pattern)
{
    if (character == u'#')
        return true;
    // The d in "dd/MM" wants a digit, but in "dd#" a letter, as no slash, hyphen or colon is
    // present.
    return isDateTimeLetter(character) && isDateTimePattern(pattern);
}

bool PatternDetector::isInputPlace(QChar character)
{
    return character == u'#' || isAsciiLetter(character);
}

bool PatternDetector::isAsciiLetter(QChar character)
{
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
}

bool PatternDetector::isAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}
