#pragma once

#include "app_global.h"
#include "daten/sicherungs_eintrag.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The backups of the database file in their own folder beside it, one file a
// day named tavikdienste-JJJJ-MM-TT.db, and the copies kept just before a
// restore. Every failure throws Fehler; nothing here ever writes into a
// backup or opens the live database for writing.
class APP_EXPORT Datensicherung {
public:
    Datensicherung(QString datenbank, QString ordner);

    // The backup folder of a database file: "Tavik-Dienste Sicherungen" beside it.
    static QString ordnerFuer(const QString& datenbank);

    // How long backups are kept: every one of the last tageVoll days, the
    // first of each of the last monateErste months, and always the newest.
    static constexpr int tageVoll = 10;
    static constexpr int monateErste = 12;

    // Backs the database up as today's file when its content differs from the
    // newest backup; a backup of the same day is replaced. The new file's
    // path, or empty when nothing changed.
    QString sichereWennGeaendert(const QDate& heute);

    // Deletes the backups the keeping rule lets go; the names deleted.
    QStringList aufraeumen(const QDate& heute);
    // The keeping rule itself: which of these file names stay. Names that are
    // not backups of ours always stay.
    static QStringList behalten(const QStringList& namen, const QDate& heute);
    // The date in a backup's name; none for any other name.
    static std::optional<QDate> datumAusName(const QString& name, bool* vorWiederherstellung = nullptr);

    // The backups, newest first; a file that cannot be read is listed without a count.
    QList<SicherungsEintrag> liste() const;

    // Throws Fehler (Beschaedigt) unless the file passes SQLite's integrity
    // check and holds the services table.
    static void pruefe(const QString& sicherung);

    // Puts the backup in place of the database: the backup is checked first,
    // the present file (damaged or not) is kept as a backup of its own, the
    // backup's content is written beside the database, checked again and only
    // then renamed over it. The path of the copy of the former state, empty
    // when there was no database file.
    QString stelleWiederHer(const QString& sicherung, const QDate& heute);

private:
    QString m_datenbank;
    QString m_ordner;
};
