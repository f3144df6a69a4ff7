#pragma once

#include <QString>

// One item of a pay-rate drop-down. The default flag comes along because the
// entry form preselects the default rate.
struct DropDownEntgelte {
    qint64 entgeltId = 0;
    QString gruppe;
    QString artDesDienstes;
    qint64 entgeltDefault = 0; // exactly 1 marks the default rate

    bool istDefault() const { return entgeltDefault == 1; }
};
