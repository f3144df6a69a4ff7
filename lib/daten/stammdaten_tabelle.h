#pragma once

#include "app_global.h"
#include "daten/daten_melder.h"
#include "daten/loesch_zaehlung.h"
#include "datenbank/result_row.h"
#include "datenbank/sql_value.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Database;

// What the three master-data tables share: the list, one record, the form's
// insert and update, the default mark and the delete together with the
// record's services. Each table hands in its statements; every call opens
// the file, runs them and closes it again; failures propagate to the caller.
// Every write that commits is announced (DatenMelder) as a change of art().
class APP_EXPORT StammdatenTabelle {
public:
    virtual ~StammdatenTabelle();

    // What a table writes beside the form's statement, on the same
    // connection and in the same transaction, with the record's id.
    using Dazu = std::function<void(Database& db, qint64 id)>;
    // The kind of data this table holds.
    virtual Datenart art() const = 0;

    // The services that a delete of this record takes along.
    LoeschZaehlung zaehlung(qint64 id);
    // Clears the mark of every row, then writes the flag into this one; both or neither.
    void setzeDefault(qint64 id, bool setzen);
    // Deletes the record's services, then the record; both or neither.
    void loesche(qint64 id);

protected:
    // Each table fills these by name ({.liste = …}), so no statement can
    // slip into another's place.
    struct Anweisungen {
        QString liste;
        // The count query's columns: the services, and the different users
        // (empty when the query counts none, as for a user's own services).
        QString zaehlSpalteDienste;
        QString zaehlSpalteBenutzer;
        QString defaultAlleLoeschen; // one value: 0
        QString defaultSetzen;       // the flag, the id
        QString diensteLoeschen;     // the id
        QString eintragLoeschen;     // the id
        QString einfuegen;
        QString aendern; // the values, then the id
        // Texts into which only the integer id is written.
        std::function<QString(qint64)> zaehlen;
        std::function<QString(qint64)> laden;
        // Rows of tables the script gained later that belong to the record
        // and go with it, deleted before it (the id each); none for most tables.
        QStringList begleitLoeschen = {};
    };

    StammdatenTabelle(const QString& pfad, Anweisungen anweisungen);

    // All rows with all columns, in the order the database returns them;
    // each table turns them into its record.
    ResultRows zeilen();
    // The rows of one record (empty when there is none), all columns.
    ResultRows zeilenVon(qint64 id);

    // The same, each row turned into the table's record by its one reader.
    template <typename Satz> QList<Satz> alleAls(Satz (*lesen)(const ResultRow&))
    {
        QList<Satz> saetze;
        for (const ResultRow& zeile : zeilen())
            saetze.append(lesen(zeile));
        return saetze;
    }
    template <typename Satz> std::optional<Satz> einerAls(qint64 id, Satz (*lesen)(const ResultRow&))
    {
        const ResultRows gefunden = zeilenVon(id);
        if (gefunden.isEmpty())
            return std::nullopt;
        return lesen(gefunden.first());
    }

    // The form's insert as a prepared statement; the new record's id.
    qint64 einfuegen(const SqlValues& werte, const Dazu& dazu = {});
    // The form's update; false when no record has this id (then dazu does not run).
    bool aendern(qint64 id, SqlValues werte, const Dazu& dazu = {});
    const QString& pfad() const { return m_pfad; }

private:
    QString m_pfad;
    Anweisungen m_anweisungen;
};
