#pragma once

#include "app_global.h"
#include "daten/sicherungs_eintrag.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The backups of the database file in their own folder beside it, named by
// their day (tavikdienste-JJJJ-MM-TT.db, a day's further ones -2, -3 …), and the copies kept just before a
// restore. Every failure throws Fehler; nothing here ever writes into a
// backup or opens the live database for writing.
class APP_EXPORT Datensicherung {
public:
    // schema is the schema script: what a restore builds the new file from,
    // and which tables and columns a backup must have.
    Datensicherung(QString datenbank, QString ordner, QString schema);

    // The backup folder of a database file: "Tavik-Dienste Sicherungen" beside it.
    static QString ordnerFuer(const QString& datenbank);

    // How long backups are kept: every one of the last tageVoll days, the
    // first of each of the last monateErste months, and always the
    // immerBehalten newest, whatever their dates.
    static constexpr int tageVoll = 10;
    static constexpr int monateErste = 12;
    static constexpr int immerBehalten = 10;
    // How long the list may read one backup before it counts as unreadable.
    static constexpr int lesezeitMs = 3000;

    // Backs the database up as today's file when its content differs from the
    // newest backup and from today's; an existing name is never replaced, a
    // day's further backups are numbered (tavikdienste-JJJJ-MM-TT-2.db). The
    // new file's path, or empty when nothing changed.
    QString sichereWennGeaendert(const QDate& heute);

    // Deletes the backups the keeping rule lets go; the names deleted.
    QStringList aufraeumen(const QDate& heute);
    // The keeping rule itself: which of these file names stay. Names that are
    // not backups of ours always stay.
    static QStringList behalten(const QStringList& namen, const QDate& heute);
    // The date in a backup's name; none for any other name. nummer: the
    // how-manieth regular backup of its day (1 without a number).
    static std::optional<QDate> datumAusName(const QString& name, bool* vorWiederherstellung = nullptr,
                                             int* nummer = nullptr);

    // The backups, newest first; a file that cannot be read (or not within
    // lesezeitMs) is listed without a count. Only regular files are looked
    // at, never through a link. Reads files from elsewhere: call it off the
    // screen's thread.
    QList<SicherungsEintrag> liste() const;

    // Throws Fehler (Beschaedigt) unless the file passes SQLite's integrity
    // check and has every table of the schema, as a table, with every column
    // the program reads.
    void pruefe(const QString& sicherung) const;

    // Puts the backup in place of the database: the backup is checked first,
    // the present file (damaged or not) is kept as a backup of its own, and a
    // new file is made from the schema script beside the database. Into it go
    // the backup's rows as data, column by column as the program knows them:
    // nothing of the backup's own schema (triggers, views, defaults, extra
    // columns) comes along. The new file is checked and only then renamed
    // over the database; a database that is a symbolic link stays one, to
    // the restored file. The path of the copy of the former state, empty
    // when there was no database file.
    QString stelleWiederHer(const QString& sicherung, const QDate& heute);

private:
    QString m_datenbank;
    QString m_ordner;
    QString m_schema;
};
