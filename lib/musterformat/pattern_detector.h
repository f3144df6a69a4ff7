#pragma once

#include "app_global.h"

#include <QChar>
#include <QString>

// Tells what an input place of a pattern takes. "#" always takes a digit; the
// letters d, M, y, H, m, s take a digit in a date or time pattern and a letter
// elsewhere; every other letter takes a letter.
class APP_EXPORT PatternDetector {
public:
    static bool isDateTimePattern(const QString& pattern);
    static bool expectsDigit(QChar character, const QString& pattern);
    // Whether the character belongs to "[A-Za-z#]".
    static bool isInputPlace(QChar character);
    static bool isAsciiLetter(QChar character);
    static bool isAsciiDigit(QChar character);
    static bool isAsciiLetterOrDigit(QChar character)
    {
        return isAsciiLetter(character) || isAsciiDigit(character);
    }
};
