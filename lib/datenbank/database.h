#pragma once

#include "app_global.h"
#include "datenbank/prepared_statement.h"
#include "datenbank/result_row.h"
#include "fehler/fehler.h"

#include <QString>
#include <chrono>
#include <memory>

struct sqlite3;

// One connection to the database file, closed when the object goes away.
// Every failure throws Fehler. Before a file is opened, it and its journal
// files are looked at without opening them: anything there that is not a
// regular file (a pipe would block the open for good) is refused as
// Fehler::Art::KeineDatei.
class APP_EXPORT Database {
public:
    // Opens the file for reading and writing and creates it when it is missing.
    static Database open(const QString& path);
    // Opens an existing file for reading only; nothing is created or written,
    // not even a hot journal rolled back. The connection may pass from one
    // thread to another, but only one may use it at a time.
    static Database openReadOnly(const QString& path);
    // As openReadOnly, for a file that came from elsewhere: a symbolic link
    // in its place is refused instead of followed.
    static Database openForeign(const QString& path);

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs a script of one or more statements without values.
    void executeScript(const QString& sql);
    // Runs one statement with its positional values bound by their own type.
    void execute(const QString& sql, const SqlValues& values = {});
    // Runs a query and returns all rows at once, in the order the database gives them.
    ResultRows query(const QString& sql, const SqlValues& values = {});
    PreparedStatement prepare(const QString& sql);

    // Copies the whole database into ziel, page by page, through SQLite's
    // online backup: a consistent state even while others read or write.
    // ziel's former content is replaced.
    void copyTo(Database& ziel);

    // How long a statement waits for another connection's lock before it
    // fails as Belegt; defaultBusyTimeout() from open().
    void setBusyTimeout(int millisekunden);
    // Five seconds unless set otherwise (tests that hold a lock on purpose).
    static int defaultBusyTimeout();
    static void setDefaultBusyTimeout(int millisekunden);

    // How many KiB of pages the connection keeps in memory; SQLite's own
    // default is 2 MiB.
    void setPageCacheSize(int kibibyte);

    // From now on every statement that runs past the limit (counted from
    // this call) stops with a failure (Fehler::Art::Sonstiges): a file from
    // elsewhere may hold a view that never ends.
    void setTimeLimit(std::chrono::milliseconds limit);

    // A table or column name as SQL text: in double quotes, any quote in it
    // doubled, so that a name read from a file can change nothing else.
    static QString bezeichner(const QString& name);

    qint64 lastInsertId() const;
    int changes() const;

    bool isOpen() const { return m_db != nullptr; }
    // Makes the statement running on this connection in another thread stop
    // with a failure; the only call that may come from another thread.
    void interrupt();
    void close();

private:
    static Database openWith(const QString& path, int flags);
    explicit Database(sqlite3* db)
        : m_db(db)
    {
    }
    sqlite3* m_db = nullptr;
    // Where the progress handler looks; owned here so that a move keeps it in place.
    std::unique_ptr<std::chrono::steady_clock::time_point> m_frist;
};

// Groups statements so that either all of them take effect or none does.
// Rolls back unless commit() was reached.
class APP_EXPORT Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& m_db;
    bool m_done = false;
};
