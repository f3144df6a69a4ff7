#pragma once

#include <QString>
#include <optional>

// One pay rate as stored: group, kind of service and hour factor are what
// the pay-rate form writes; the id, the default mark and the colour slots
// are only read.
struct Entgelt {
    qint64 entgeltId = 0;
    QString gruppe;
    QString artDesDienstes;
    std::optional<double> stundenFaktor;
    std::optional<qint64> hintergrundFarbe; // backgroundcolor
    std::optional<qint64> textFarbe;        // textcolor
    bool istDefault = false;                // entgeltDefault is exactly 1
    // Read only: what another program wrote into stundenFaktor instead of a
    // number ("" when it holds a number or NULL).
    QString stundenFaktorFremd;
};
