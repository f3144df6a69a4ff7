#pragma once

// Turns fuzz bytes into an old and a proposed field value. Texts lean towards
// the characters the formatters care about (digits, separators, letters) but
// also take any UTF-16 code unit, lone surrogates included; offsets lean
// towards the text but also take negative and extreme values.

#include "bausteine/field_value.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <limits>

inline QString fuzzText(FuzzedDataProvider& data)
{
    static const char16_t alphabet[] = u"0123456789.,/-: +()|#@aZx\u00e4\u0301";
    constexpr size_t alphabetSize = sizeof(alphabet) / sizeof(alphabet[0]) - 1;
    QString text;
    const size_t length = data.ConsumeIntegralInRange<size_t>(0, 24);
    for (size_t i = 0; i < length && data.remaining_bytes() > 0; ++i) {
        const uint8_t pick = data.ConsumeIntegral<uint8_t>();
        if (pick < 224)
            text += QChar(alphabet[pick % alphabetSize]);
        else
            text += QChar(data.ConsumeIntegral<char16_t>());
    }
    return text;
}

inline int fuzzOffset(FuzzedDataProvider& data, const QString& text)
{
    switch (data.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
        return data.ConsumeIntegral<int>();
    case 1:
        return data.PickValueInArray(
            {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, int(text.size()) + 1});
    default:
        return data.ConsumeIntegralInRange<int>(0, int(text.size()));
    }
}

inline FieldValue fuzzValue(FuzzedDataProvider& data)
{
    FieldValue value;
    value.text = fuzzText(data);
    value.selection.baseOffset = fuzzOffset(data, value.text);
    value.selection.extentOffset =
        data.ConsumeBool() ? value.selection.baseOffset : fuzzOffset(data, value.text);
    return value;
}

// The one promise every formatter keeps: the selection lies inside the text.
inline void checkInsideText(const FieldValue& result)
{
    const int length = int(result.text.size());
    const TextSelection& s = result.selection;
    if (s.baseOffset < 0 || s.baseOffset > length || s.extentOffset < 0 || s.extentOffset > length)
        __builtin_trap();
}
