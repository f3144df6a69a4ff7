#pragma once

#include "app_global.h"
#include "datenbank/result_row.h"

struct sqlite3;
struct sqlite3_stmt;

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

private:
    void bind(const SqlValues& values);
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};
