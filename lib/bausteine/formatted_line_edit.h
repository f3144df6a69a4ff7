#pragma once

#include "app_global.h"
#include "bausteine/field_value.h"

#include <QLineEdit>
#include <memory>

class FormatterValidator;

// A line edit that lays every user edit (typing, deleting, pasting, replacing a
// selection, input-method commits, drag-and-drop) through a TextInputFormatter
// before it shows: the formatter gets the value before the edit and the value
// the edit proposes, and the field shows what it returns. Texts set by the
// program (setText) are shown as they are.
class APP_EXPORT FormattedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FormattedLineEdit(QWidget* parent = nullptr);
    ~FormattedLineEdit() override;

    void setFormatter(std::shared_ptr<TextInputFormatter> formatter);
    std::shared_ptr<TextInputFormatter> formatter() const { return m_formatter; }

    // The text and selection the field shows now.
    FieldValue fieldValue() const;

protected:
    bool event(QEvent* event) override;

private:
    friend class FormatterValidator;
    // Called by the validator for each change Qt is about to apply.
    FieldValue formatChange(const FieldValue& proposed);
    void applySelection(const TextSelection& selection);

    std::shared_ptr<TextInputFormatter> m_formatter;
    FormatterValidator* m_validator = nullptr;
    bool m_inUserEdit = false;
    bool m_focusAtStart = false;
    FieldValue m_before;
    std::optional<FieldValue> m_lastResult;
};
