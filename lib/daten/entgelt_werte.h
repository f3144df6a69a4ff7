#pragma once

#include <QString>

// The values the pay-rate form writes: group, kind of service and hour factor.
struct EntgeltWerte {
    QString gruppe;
    QString artDesDienstes;
    double stundenFaktor = 0.0;
};
