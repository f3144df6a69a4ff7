#pragma once

#include <QtGlobal>

// What the delete of a master record takes along: its services, and how many
// different users recorded them (always 1 for a user's own services).
struct LoeschZaehlung {
    qint64 dienste = 0;
    qint64 benutzer = 0;
};
