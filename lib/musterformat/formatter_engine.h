#pragma once

#include "app_global.h"
#include "bausteine/field_value.h"
#include "musterformat/types.h"

#include <QList>
#include <QString>

// Lays letters and digits onto a pattern's structure and places the cursor.
class APP_EXPORT FormatterEngine {
public:
    explicit FormatterEngine(QChar placeholder = u'#', LetterCase letterCase = LetterCase::Upper);

    // cursorCount: how many input characters stand before the cursor.
    FormattedResult buildFormattedString(const QString& input, const QList<MaskSlot>& structure,
                                         int cursorCount) const;

    // The number of ASCII letters and digits before the value's base offset.
    static int calculateCursorInAlphanumeric(const FieldValue& value);

private:
    QChar applyCase(QChar character) const;

    QChar m_placeholder;
    LetterCase m_letterCase;
};
