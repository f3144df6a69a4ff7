#pragma once

#include <QString>

// One item of an employer drop-down. km and bemerkung come along because the
// entry form prefills a new service with those of the preselected employer.
struct DropDownGemeinde {
    qint64 gemeindeId = 0;
    QString name;
    qint64 gemeindedefault = 0; // exactly 1 marks the default employer
    QString km;
    QString bemerkung;

    bool istDefault() const { return gemeindedefault == 1; }
};
