#pragma once

#include <QString>

// One row of the PDF report's choir statement: the rehearsals of one pay
// group (V vocal, I instrumental) counted by their measured duration.
struct ChorAnzahl {
    QString gruppe;
    qint64 mind90 = 0;  // 90 minutes or more
    qint64 mind60 = 0;  // 60 minutes or more, less than 90
    qint64 unter60 = 0; // less than 60 minutes
};
