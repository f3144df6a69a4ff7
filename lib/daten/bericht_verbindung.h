#pragma once

#include "app_global.h"
#include "datenbank/result_row.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

class Database;
class PreparedStatement;

// The one connection a report reads its statements through while it writes
// one document. The reports keep their statements' texts; the connection
// stays here, in the data units. Every failure throws Fehler.
class APP_EXPORT BerichtVerbindung {
public:
    explicit BerichtVerbindung(const QString& pfad);
    ~BerichtVerbindung();
    BerichtVerbindung(const BerichtVerbindung&) = delete;
    BerichtVerbindung& operator=(const BerichtVerbindung&) = delete;

    // How many KiB of pages the connection keeps in memory; SQLite's own
    // default is 2 MiB.
    void setzeSeitenspeicher(int kibibyte);

    // All rows at once, in the order the database gives them.
    ResultRows lade(const QString& statement);

    // The current row while a statement is stepped through: read by column
    // index, found once by name; an index of -1 reads as NULL.
    class Zeile {
    public:
        explicit Zeile(const PreparedStatement& anweisung)
            : m_anweisung(anweisung)
        {
        }
        int spalte(const char* name) const;
        bool istNull(int spalte) const;
        qint64 ganzzahl(int spalte) const;
        double zahl(int spalte) const;
        // Valid until the next row.
        QByteArrayView utf8(int spalte) const;

    private:
        const PreparedStatement& m_anweisung;
    };
    // Steps through the statement's rows without holding them: for results
    // that go straight into a document.
    void durchlaufe(const QString& statement, const std::function<void(const Zeile&)>& jedeZeile);

private:
    std::unique_ptr<Database> m_db;
};
