#pragma once

#include <QByteArray>
#include <optional>

// One service row of the pay statement, handed on while the statement steps
// through its rows. Its texts are UTF-8 as stored, as the workbook writes
// them, and they are refilled in place for every row, so a long list
// allocates nothing per row: copy what must outlive the row.
struct AbrechnungsDienst {
    std::optional<qint64> datumVon; // milliseconds since the epoch; none for NULL
    QByteArray gruppe;
    QByteArray dienstart;
    double stundenFaktor = 0.0;
    QByteArray km;        // as typed
    QByteArray bemerkung; // the service's remark
};
