#pragma once

#include "app_global.h"

#include <QHash>
#include <QSet>
#include <QString>

// Hands out the sheet names of one workbook, employer by employer. Employers
// whose names are the same after the sheet-name rule (Blattname) share a
// sheet. Names that only meet through the cut to 31 characters or through
// case, which Excel ignores in sheet names, are different parishes: the later
// one gets its own sheet with " (2)", " (3)" … inside the 31 characters, so no
// parish office receives another parish's statement.
class APP_EXPORT Blattnamen {
public:
    QString fuerGemeinde(const QString& name, qint64 gemeindeId);

private:
    QHash<QString, QString> m_nachSchluessel; // the name after the rule → its sheet
    QSet<QString> m_vergeben;                 // sheet names handed out, case-folded
};
