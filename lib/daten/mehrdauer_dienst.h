#pragma once

#include <QString>

// One row of the PDF report's extra-duration statement: a casual service
// whose pay rate counts more hours than the smallest one of its group.
struct MehrdauerDienst {
    qint64 datumVon = 0; // milliseconds since the epoch
    QString dienstart;
    double stundenFaktor = 0.0;
};
