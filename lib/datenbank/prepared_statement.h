#pragma once

#include "app_global.h"
#include "datenbank/result_row.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

// A statement prepared once and run many times with different values.
class APP_EXPORT PreparedStatement {
public:
    PreparedStatement(sqlite3* db, sqlite3_stmt* stmt)
        : m_db(db)
        , m_stmt(stmt)
    {
    }
    PreparedStatement(PreparedStatement&& other) noexcept;
    PreparedStatement& operator=(PreparedStatement&& other) noexcept;
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;
    ~PreparedStatement();

    void execute(const SqlValues& values = {});
    ResultRows query(const SqlValues& values = {});
    void release();

    // Row by row instead of all rows at once, for results that are only
    // passed on or of which only the first row counts: start() binds the
    // values, every step() moves to the next row and tells whether there
    // is one; past the last row it stays there until the next start().
    // The readers below see the current row only; they read like SqlValue's
    // lenient readers, and a column index of -1 (a name the result does not
    // have) reads as NULL. Failures throw Fehler.
    void start(const SqlValues& values = {});
    bool step();

    // The index of the result column with this name (exact case), -1 when
    // there is none.
    int column(const char* name) const;
    bool isNull(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    // The value's text as UTF-8 bytes, the same as text() gives: a stored
    // text as SQLite holds it, without copying; an integer its digits; NULL
    // nothing. Valid until the next step() or utf8().
    QByteArrayView utf8(int column) const;
    SqlValue value(int column) const;
    // A stored integer as it is; none for NULL, a real, a text or a blob
    // (what a reference to another row's integer key must be).
    std::optional<qint64> storedInteger(int column) const;
    // The size of a text or blob in bytes; 0 for a number or NULL.
    int bytes(int column) const;
    // The current row as a whole.
    ResultRow row() const;

private:
    void bind(const SqlValues& values);
    // SQLite's type of the column in the current row; NULL without one.
    int type(int column) const;
    sqlite3_value* wert(int column) const;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_hasRow = false;
    bool m_atEnd = false;
    // A real's text as text() writes it, which SQLite's own differs from.
    mutable QByteArray m_realText;
    // The result's column names, read once: a list looks its columns up by
    // name for every row, and SQLite's own lookup locks the connection.
    mutable QList<QByteArray> m_spaltenNamen;
    // Per column, texts already read: a list repeats a few names (its user,
    // employers, pay rates) over thousands of rows, and each is then held
    // once, shared, instead of once per row.
    mutable QList<QHash<QByteArray, QString>> m_gelesen;
};
