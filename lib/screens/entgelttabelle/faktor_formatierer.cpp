#include "screens/entgelttabelle/faktor_formatierer.h"

FaktorFormatierer::FaktorFormatierer()
    : m_muster(QStringList{QStringLiteral("#,##")})
{
}

FieldValue FaktorFormatierer::formatEditUpdate(const FieldValue& oldValue, const FieldValue& newValue)
{
    // Only an edit that put text at the very start counts: a backspace that
    // leaves ",05" of "3,05" keeps the pattern's own way.
    const bool amAnfangEingefuegt = oldValue.selection.start() == 0 && newValue.selection.baseOffset > 0;
    const QString& text = newValue.text;
    if (!amAnfangEingefuegt || text.isEmpty() || (text.front() != u',' && text.front() != u'.'))
        return m_muster.formatEditUpdate(oldValue, newValue);
    FieldValue mitNull = newValue;
    mitNull.text.prepend(u'0');
    mitNull.selection.baseOffset += 1;
    mitNull.selection.extentOffset += 1;
    return m_muster.formatEditUpdate(oldValue, mitNull);
}
