#pragma once

#include "app_global.h"
#include "berichte/export_zeitraum.h"

#include <QString>
#include <QStringList>

// The file name the save dialog proposes for a report, so that next month's
// file does not replace this month's: "Mitteilung 2026-12 St. Marien.pdf",
// "Abrechnung 2026-12.xlsx". The employer is named when there is only one.
class APP_EXPORT DateiVorschlag {
public:
    // wort: "Mitteilung" or "Abrechnung"; endung with its dot.
    static QString fuer(const QString& wort, const ExportZeitraum& zeitraum, const QStringList& gemeinden,
                        const QString& endung);
    // A text as a part of a file name: what Linux or Windows refuse in a
    // name (/ \ : * ? " < > |, control characters) becomes "_", blanks and
    // dots at the ends go, and a long text is cut.
    static QString bereinigt(const QString& text);
};
