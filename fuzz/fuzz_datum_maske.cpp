#include "bausteine/datum_eingabe_formatierer.h"
#include "daten/spalten_leser.h"
#include "fuzz_edit_input.h"

namespace {

// A text the mask built: digits with points only where "##.##.####" has them.
bool isBuiltDate(const QString& text)
{
    if (text.size() > 10)
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const bool pointPlace = i == 2 || i == 5;
        if (pointPlace ? text[i] != u'.' : (text[i] < u'0' || text[i] > u'9'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static const std::shared_ptr<MaskFormatter> maske = datumMaske();
    FuzzedDataProvider data(bytes, size);
    const FieldValue oldValue = fuzzValue(data);
    const FieldValue newValue = fuzzValue(data);

    const FieldValue result = maske->formatEditUpdate(oldValue, newValue);
    checkInsideText(result);
    // The field shows what it had, what was proposed, or a text laid onto the mask.
    if (result.text != oldValue.text && result.text != newValue.text && !isBuiltDate(result.text))
        __builtin_trap();

    // The date text helpers take any text as well. A valid date comes back
    // from its stored form unless its year is below 1000: stored as a number
    // it has lost its leading zero and is no stored date.
    const QString digits = convertDatumZuDate(newValue.text);
    if (isValidDate(digits) && digits.front() != u'0' &&
        convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue(digits))).size() != 10)
        __builtin_trap();
    return 0;
}
