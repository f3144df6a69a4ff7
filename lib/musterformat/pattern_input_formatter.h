#pragma once

#include "app_global.h"
#include "bausteine/field_value.h"
#include "musterformat/formatter_engine.h"
#include "musterformat/pattern_matcher.h"

#include <QStringList>

// Keeps only ASCII letters and digits of what is typed and lays them onto the
// best-fitting pattern, filling unfilled places with "#" (for "#,##": 3 → "3,##").
class APP_EXPORT PatternInputFormatter : public TextInputFormatter {
public:
    explicit PatternInputFormatter(QStringList patterns);

    FieldValue formatEditUpdate(const FieldValue& oldValue, const FieldValue& newValue) override;

    const QStringList& patterns() const { return m_patterns; }

private:
    // Index of a letter or digit that a backspace over a separator removes as
    // well, or -1.
    static int _checkSeparatorDeletion(const FieldValue& oldValue, const FieldValue& newValue);

    QStringList m_patterns;
    PatternMatcher m_matcher;
    FormatterEngine m_engine;
};
