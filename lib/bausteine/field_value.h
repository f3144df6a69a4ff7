#pragma once

#include "app_global.h"

#include <QString>
#include <algorithm>

// What a text field exchanges with its formatters: the text and the selection.
// Offsets count UTF-16 code units; base is where the selection started, extent
// where it ends (the cursor). Collapsed when both are equal.
struct APP_EXPORT TextSelection {
    int baseOffset = -1;
    int extentOffset = -1;

    static TextSelection collapsed(int offset) { return {offset, offset}; }
    int start() const { return std::min(baseOffset, extentOffset); }
    int end() const { return std::max(baseOffset, extentOffset); }
    bool isCollapsed() const { return baseOffset == extentOffset; }
    bool isValid() const { return baseOffset >= 0 && extentOffset >= 0; }
    bool operator==(const TextSelection&) const = default;
};

struct APP_EXPORT FieldValue {
    QString text;
    TextSelection selection = TextSelection::collapsed(-1);

    static FieldValue at(const QString& text, int cursor) { return {text, TextSelection::collapsed(cursor)}; }
    static FieldValue atEnd(const QString& text) { return at(text, int(text.size())); }
    bool operator==(const FieldValue&) const = default;
};

// Turns the value a user edit proposes into the value the field shows.
// Returning oldValue refuses the edit.
class APP_EXPORT TextInputFormatter {
public:
    virtual ~TextInputFormatter() = default;
    virtual FieldValue formatEditUpdate(const FieldValue& oldValue, const FieldValue& newValue) = 0;
};
