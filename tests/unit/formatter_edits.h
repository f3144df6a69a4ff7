#pragma once

// Plays user edits against a formatter the way a text field does: it builds
// the value the edit proposes from the current value and shows what the
// formatter returns.

#include "bausteine/field_value.h"

#include <ostream>

inline void PrintTo(const FieldValue& value, std::ostream* os)
{
    *os << '"' << value.text.toStdString() << "\" [" << value.selection.baseOffset << ','
        << value.selection.extentOffset << ']';
}

class FieldEditor {
public:
    FieldEditor(TextInputFormatter& formatter, FieldValue value = FieldValue::at({}, 0))
        : m_formatter(formatter)
        , m_value(std::move(value))
    {
    }

    const FieldValue& value() const { return m_value; }

    FieldEditor& select(int base, int extent)
    {
        m_value.selection = {base, extent};
        return *this;
    }

    // Each character is a key press of its own.
    FieldEditor& type(const QString& characters)
    {
        for (QChar c : characters)
            replaceSelection(QString(c));
        return *this;
    }

    // The whole text arrives in one edit.
    FieldEditor& paste(const QString& text) { return replaceSelection(text); }

    FieldEditor& backspace()
    {
        if (!m_value.selection.isCollapsed())
            return replaceSelection({});
        const int cursor = m_value.selection.extentOffset;
        if (cursor == 0)
            return *this;
        QString text = m_value.text;
        text.remove(cursor - 1, 1);
        return apply(FieldValue::at(text, cursor - 1));
    }

    FieldEditor& deleteForward()
    {
        if (!m_value.selection.isCollapsed())
            return replaceSelection({});
        const int cursor = m_value.selection.extentOffset;
        if (cursor == m_value.text.size())
            return *this;
        QString text = m_value.text;
        text.remove(cursor, 1);
        return apply(FieldValue::at(text, cursor));
    }

private:
    FieldEditor& replaceSelection(const QString& inserted)
    {
        const int start = m_value.selection.start();
        QString text = m_value.text;
        text.replace(start, m_value.selection.end() - start, inserted);
        return apply(FieldValue::at(text, start + int(inserted.size())));
    }

    FieldEditor& apply(const FieldValue& proposed)
    {
        m_value = m_formatter.formatEditUpdate(m_value, proposed);
        return *this;
    }

    TextInputFormatter& m_formatter;
    FieldValue m_value;
};
