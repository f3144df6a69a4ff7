#pragma once

#include "app_global.h"
#include "datenbank/result_row.h"
#include "datenbank/sql_value.h"

#include <QString>
#include <functional>

// What the three master-data tables share: the list, one record, the form's
// insert and update, the default mark and the delete together with the
// record's services. Each table hands in its statements; every call opens
// the file, runs them and closes it again; failures propagate to the caller.
class APP_EXPORT StammdatenTabelle {
public:
    virtual ~StammdatenTabelle();

    // All rows with all columns, in the order the database returns them.
    ResultRows liste();
    QString idSpalte() const { return m_anweisungen.idSpalte; }
    QString defaultSpalte() const { return m_anweisungen.defaultSpalte; }
    // First row of the count of services that a delete of this record takes along.
    ResultRow zaehlung(qint64 id);
    // Clears the mark of every row, then writes the flag into this one; both or neither.
    void setzeDefault(qint64 id, bool setzen);
    // Deletes the record's services, then the record; both or neither.
    void loesche(qint64 id);
    // The rows of one record (empty when there is none), all columns.
    ResultRows lade(qint64 id);

protected:
    struct Anweisungen {
        QString liste;
        QString idSpalte;
        QString defaultSpalte;
        QString defaultAlleLoeschen; // one value: 0
        QString defaultSetzen;       // the flag, the id
        QString diensteLoeschen;     // the id
        QString eintragLoeschen;     // the id
        QString einfuegen;
        QString aendern; // the values, then the id
        // Texts into which only the integer id is written.
        std::function<QString(qint64)> zaehlen;
        std::function<QString(qint64)> laden;
    };

    StammdatenTabelle(const QString& pfad, Anweisungen anweisungen);

    // The form's insert as a prepared statement; the new record's id.
    qint64 einfuegen(const SqlValues& werte);
    // The form's update; false when no record has this id.
    bool aendern(qint64 id, SqlValues werte);
    const QString& pfad() const { return m_pfad; }

private:
    QString m_pfad;
    Anweisungen m_anweisungen;
};
