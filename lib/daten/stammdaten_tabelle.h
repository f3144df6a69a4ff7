#pragma once

#include "app_global.h"
#include "datenbank/result_row.h"

#include <QString>

// What the shared master-data list needs of its table: the rows, which column
// names a row and marks the default, the count of dependent services before a
// delete, the default mark and the delete itself. Every call opens the file,
// runs its statements and closes it again; failures propagate to the caller.
class APP_EXPORT StammdatenTabelle {
public:
    virtual ~StammdatenTabelle();

    // All rows with all columns, in the order the database returns them.
    virtual ResultRows liste() = 0;
    virtual QString idSpalte() const = 0;
    virtual QString defaultSpalte() const = 0;
    // First row of the count of services that a delete of this record takes along.
    virtual ResultRow zaehlung(qint64 id) = 0;
    // Clears the mark of every row, then writes the flag into this one; both or neither.
    virtual void setzeDefault(qint64 id, bool setzen) = 0;
    // Deletes the record's services, then the record; both or neither.
    virtual void loesche(qint64 id) = 0;
};
