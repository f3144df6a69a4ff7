/*
 * Feeds an old and a proposed field value, both drawn from the fuzz bytes, to two formatters that
 * live across runs, and traps when a result breaks a promise. Both must keep the selection inside
 * the text. The single-pattern one must also return empty text, the old text or a correctly filled
 * pattern.
 */
#include "fuzz_edit_input.h"
#include "musterformat/pattern_input_formatter.h"

namespace {

// "#,##" with its places filled from the left: "3,##", "3,0#", "3,05".
bool isBuiltFactor(const QString& text)
{
    if (text.size() != 4 || text[1] != u',')
        return false;
    bool placeholderSeen = false;
    // Index 1 is the comma checked above. No digit may follow a placeholder: "3,0#" passes, "3,#5"
    // fails.
    for (int i : {0, 2, 3}) {
        const bool digit = text[i] >= u'0' && text[i] <= u'9';
        if (text[i] == u'#')
            placeholderSeen = true;
        else if (!digit || placeholderSeen)
            return false;
    }
    return text[0] != u'#';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static PatternInputFormatter stundenfaktor({"#,##"});
    static PatternInputFormatter several({"##:##", "dd/MM/yyyy", "AA-####", "#,##"});
    FuzzedDataProvider data(bytes, size);
    const FieldValue oldValue = fuzzValue(data);
    const FieldValue newValue = fuzzValue(data);

    const FieldValue result = stundenfaktor.formatEditUpdate(oldValue, newValue);
    checkInsideText(result);
    if (!result.text.isEmpty() && result.text != oldValue.text && !isBuiltFactor(result.text))
        __builtin_trap();

    checkInsideText(several.formatEditUpdate(oldValue, newValue));
    return 0;
}
