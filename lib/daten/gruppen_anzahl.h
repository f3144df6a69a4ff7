#pragma once

#include <QString>

// One row of the PDF report's count statement: how many of the services
// belong to one pay group.
struct GruppenAnzahl {
    QString gruppe;
    qint64 anzahl = 0;
};
