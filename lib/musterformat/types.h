#pragma once

#include "app_global.h"

#include <QString>

// One character of a pattern: an input place that takes a typed character, or
// a separator the formatter writes itself.
struct APP_EXPORT MaskSlot {
    QString character;
    bool isInputPlace = false;
    // Position among the pattern's input places; -1 for a separator.
    int inputIndex = -1;

    bool operator==(const MaskSlot&) const = default;
};

// A text laid onto a pattern, with the cursor offset that goes with it.
struct APP_EXPORT FormattedResult {
    QString text;
    int cursor = 0;

    bool operator==(const FormattedResult&) const = default;
};

// How typed letters are written into the pattern.
enum class LetterCase { AsTyped, Upper, Lower };
