#pragma once

#include <QString>

// One item of a user drop-down.
struct DropDownBenutzer {
    qint64 benutzerId = 0;
    QString name;
    qint64 benutzerDefault = 0; // exactly 1 marks the default user

    bool istDefault() const { return benutzerDefault == 1; }
};
