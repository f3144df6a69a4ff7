#pragma once

#include "bausteine/field_value.h"

#include <QValidator>
#include <functional>

// Qt hands every change of a line edit's text to its validator before the
// change shows, whichever way the user made it. This validator passes the
// proposed text and cursor to a callback and lets the line edit show what the
// callback returns.
class FormatterValidator : public QValidator {
    Q_OBJECT
public:
    using Callback = std::function<FieldValue(const FieldValue& proposed)>;

    FormatterValidator(Callback callback, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    Callback m_callback;
};
