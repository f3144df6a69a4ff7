#pragma once

#include "app_global.h"

#include <QString>

// A stored text as a line, card or list entry shows it. Qt lays out the
// whole of a text before it elides or wraps it, which for a text of a
// megabyte takes seconds to minutes; no place shows more than a few hundred
// characters, so only a bounded prefix is handed on, ending in "…" when cut.
// Where the text is edited, it is handed on whole.
namespace KurzText {

constexpr qsizetype grenze = 2000;
// For a label that wraps or a cell that is measured: Qt lays such a text out
// again for every width it is asked about, and a line shows far less.
constexpr qsizetype zeile = 200;

// The text itself when it is short enough, otherwise its first characters
// (never half of a surrogate pair) and "…".
APP_EXPORT QString anzeige(const QString& text, qsizetype hoechstens = grenze);

} // namespace KurzText
