#pragma once

#include "app_global.h"
#include "musterformat/pattern_input_formatter.h"

// The hour factor's input: the pattern "#,##", except that a number typed or
// pasted starting with its decimal separator reads as "0," (",5" is 0,5). The
// pattern alone drops the separator and lays the 5 onto the ones: five hours
// stored for half an hour, without a word.
class APP_EXPORT FaktorFormatierer : public TextInputFormatter {
public:
    FaktorFormatierer();

    FieldValue formatEditUpdate(const FieldValue& oldValue, const FieldValue& newValue) override;

private:
    PatternInputFormatter m_muster;
};
