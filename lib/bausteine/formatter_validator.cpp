#include "bausteine/formatter_validator.h"

FormatterValidator::FormatterValidator(Callback callback, QObject* parent)
    : QValidator(parent)
    , m_callback(std::move(callback))
{
}

QValidator::State FormatterValidator::validate(QString& input, int& pos) const
{
    // Never Intermediate or Invalid: the callback has already decided what the
    // field shows, and a line edit treats anything but Acceptable as unfinished
    // input (no editingFinished, no returnPressed).
    const FieldValue shown = m_callback(FieldValue::at(input, pos));
    input = shown.text;
    pos = shown.selection.extentOffset;
    return Acceptable;
}
