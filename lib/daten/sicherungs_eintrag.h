#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// One backup file as the backup screen lists it.
struct SicherungsEintrag {
    QString pfad;
    QString name;
    QDate datum;                       // from the file name
    int nummer = 1;                    // the how-manieth backup of its day, from the file name
    bool mehrereAmTag = false;         // other backups of the list bear the same date
    bool vorWiederherstellung = false; // the state kept just before a restore
    qint64 groesse = 0;                // bytes
    QDateTime geaendert;               // the file's modification time
    std::optional<qint64> dienste;     // services in it; none when it cannot be read as our database
    QString lesefehler;                // the library's words when it cannot be read
};
