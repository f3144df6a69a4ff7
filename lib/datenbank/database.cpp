#include "datenbank/database.h"

#include "dateisystem/datei_system.h"
#include "dateisystem/datenbank_dateien.h"

#include <QFile>
#include <cstring>
#include <sqlite3.h>
#include <utility>

namespace {

// The kinds of failure a user can do something about; SQLite's own words
// stay in the detail.
Fehler::Art artVon(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Fehler::Art::Belegt;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Fehler::Art::Schreibgeschuetzt;
    case SQLITE_FULL:
        return Fehler::Art::Voll;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Fehler::Art::Beschaedigt;
    case SQLITE_CANTOPEN:
        return Fehler::Art::Fehlt;
    case SQLITE_IOERR:
        return Fehler::Art::SchreibenFehlgeschlagen;
    default:
        return Fehler::Art::Sonstiges;
    }
}

[[noreturn]] void fail(sqlite3* db, const QString& what)
{
    // SQLite's words for no failure ("not an error") are no reason.
    const QString reason = !db                                ? QStringLiteral("kein Arbeitsspeicher")
                           : sqlite3_errcode(db) == SQLITE_OK ? QString()
                                                              : QString::fromUtf8(sqlite3_errmsg(db));
    const Fehler::Art art = db ? artVon(sqlite3_extended_errcode(db)) : Fehler::Art::Sonstiges;
    throw Fehler(art,
                 art == Fehler::Art::Sonstiges ? QStringLiteral("Der Datenbankzugriff ist fehlgeschlagen.")
                                               : QString(),
                 reason.isEmpty() ? what : what + QStringLiteral(": ") + reason);
}

SqlValue wertAus(sqlite3_value* wert)
{
    switch (sqlite3_value_type(wert)) {
    case SQLITE_INTEGER:
        return SqlValue(static_cast<qint64>(sqlite3_value_int64(wert)));
    case SQLITE_FLOAT:
        return SqlValue(sqlite3_value_double(wert));
    case SQLITE_NULL:
        return SqlValue();
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(wert));
        return SqlValue::blob(QByteArray(bytes, sqlite3_value_bytes(wert)));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(wert));
        return SqlValue(QString::fromUtf8(text, sqlite3_value_bytes(wert)));
    }
    }
}

SqlValue columnValue(sqlite3_stmt* stmt, int column)
{
    return wertAus(sqlite3_column_value(stmt, column));
}

// Every file SQLite is to open is looked at first, without blocking; the
// temporary and in-memory databases have no file to look at.
void pruefeDateien(const QString& path, DatenbankDateien::Verknuepfung verknuepfung)
{
    if (!path.isEmpty() && !path.startsWith(QLatin1Char(':')))
        DatenbankDateien::pruefeVorDemOeffnen(path, verknuepfung);
}

int& wartezeitStandard()
{
    static int ms = 5000;
    return ms;
}

} // namespace

int Database::defaultBusyTimeout()
{
    return wartezeitStandard();
}

void Database::setDefaultBusyTimeout(int millisekunden)
{
    wartezeitStandard() = millisekunden;
}

Database Database::open(const QString& path)
{
    pruefeDateien(path, DatenbankDateien::Verknuepfung::Folgen);
    // A database file holds private records: one that does not exist yet is
    // made readable by its owner only (SQLite's own would be 0644). An
    // empty file is a valid new database.
    if (!path.isEmpty() && !path.startsWith(QLatin1Char(':'))) {
        // Whatever is already there (or what stops the file from being made)
        // is for SQLite's open to report in its words.
        try {
            (void)Dateisystem::NeueDatei::anlegen(path, 0600);
        } catch (const std::exception&) {
        }
    }
    return openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Database Database::openForeign(const QString& path)
{
    pruefeDateien(path, DatenbankDateien::Verknuepfung::Ablehnen);
    return openWith(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW);
}

Database Database::openReadOnly(const QString& path)
{
    pruefeDateien(path, DatenbankDateien::Verknuepfung::Folgen);
    return openWith(path, SQLITE_OPEN_READONLY);
}

Database Database::openWith(const QString& path, int flags)
{
    // Without this every allocation of every connection passes one global
    // lock to keep statistics nobody reads; connections in other threads
    // (the start-up check, the home screen's count) would wait on each other.
    // Only possible before SQLite's first use; later it is refused, harmlessly.
    [[maybe_unused]] static const int ohneStatistik = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3* db = nullptr;
    // A connection and its statements belong to one thread at a time (a
    // worker's connection is handed over, never shared; only
    // sqlite3_interrupt comes from outside, which needs no lock): the
    // serialising lock SQLite takes in every call, every column of every
    // row included, protects nothing here.
    const int rc = sqlite3_open_v2(Dateisystem::bibliotheksName(path).constData(), &db,
                                   flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        const Fehler::Art art = artVon(rc);
        sqlite3_close(db);
        throw Fehler(art == Fehler::Art::Sonstiges ? Fehler::Art::Fehlt : art, QString(),
                     QStringLiteral("%1: %2").arg(path, reason));
    }
    // Several screens may work on the file at once, each with its own connection:
    // wait for a lock instead of failing at once.
    sqlite3_busy_timeout(db, wartezeitStandard());
    sqlite3_extended_result_codes(db, 1);
    // A file may come from anywhere (a backup, a copy from another computer):
    // no trigger, view or default of its schema may run a function that is not
    // harmless, nor may any statement write the file's structure directly.
    // The program's own schema needs neither.
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK ||
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw Fehler(Fehler::Art::Sonstiges, QStringLiteral("Der Datenbankzugriff ist fehlgeschlagen."),
                     QStringLiteral("%1: defensive mode refused").arg(path));
    }
    return Database(db);
}

Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_frist(std::move(other.m_frist))
{
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_frist = std::move(other.m_frist);
    }
    return *this;
}

Database::~Database()
{
    close();
}

void Database::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Database::interrupt()
{
    if (m_db)
        sqlite3_interrupt(m_db);
}

void Database::executeScript(const QString& sql)
{
    if (!m_db)
        throw Fehler(QStringLiteral("Interner Fehler beim Datenbankzugriff."),
                     QStringLiteral("Datenbank ist geschlossen"));
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        const Fehler::Art art = artVon(sqlite3_extended_errcode(m_db));
        throw Fehler(art,
                     art == Fehler::Art::Sonstiges
                         ? QStringLiteral("Die Datenbank ließ sich nicht einrichten.")
                         : QString(),
                     QStringLiteral("Skript: ") + reason);
    }
}

void Database::execute(const QString& sql, const SqlValues& values)
{
    prepare(sql).execute(values);
}

ResultRows Database::query(const QString& sql, const SqlValues& values)
{
    return prepare(sql).query(values);
}

PreparedStatement Database::prepare(const QString& sql)
{
    if (!m_db)
        throw Fehler(QStringLiteral("Interner Fehler beim Datenbankzugriff."),
                     QStringLiteral("Datenbank ist geschlossen"));
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, &tail);
        rc != SQLITE_OK)
        // Preparing reads the schema and so meets another program's lock: that is no faulty statement.
        fail(m_db, (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED
                       ? QStringLiteral("Anweisung vorbereiten")
                       : QStringLiteral("Anweisung ungültig"));
    if (!stmt)
        throw Fehler(QStringLiteral("Interner Fehler beim Datenbankzugriff."),
                     QStringLiteral("Leere Anweisung"));
    return PreparedStatement(m_db, stmt);
}

void Database::copyTo(Database& ziel)
{
    if (!m_db || !ziel.m_db)
        throw Fehler(QStringLiteral("Interner Fehler beim Datenbankzugriff."),
                     QStringLiteral("Datenbank ist geschlossen"));
    sqlite3_backup* kopie = sqlite3_backup_init(ziel.m_db, "main", m_db, "main");
    if (!kopie)
        fail(ziel.m_db, QStringLiteral("Kopie beginnen"));
    // All pages in one step: the source stays readable for others meanwhile,
    // and a writer waits at most the busy timeout.
    // A lock held by another program is waited for as long as any statement
    // would wait, then reported as Belegt.
    int rc;
    int gewartet = 0;
    for (;;) {
        rc = sqlite3_backup_step(kopie, -1);
        const bool belegt = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
        if (!(rc == SQLITE_OK || (belegt && gewartet < wartezeitStandard())))
            break;
        if (belegt) {
            sqlite3_sleep(20);
            gewartet += 20;
        }
    }
    sqlite3_backup_finish(kopie);
    if (rc != SQLITE_DONE) {
        // The step's own code names the failure; the connection that failed
        // may know more. One that did not fail says "not an error", which is
        // no detail for anyone.
        const Fehler::Art art = artVon(rc);
        QString detail = QStringLiteral("Kopie: ") + QString::fromUtf8(sqlite3_errstr(rc));
        for (sqlite3* seite : {ziel.m_db, m_db}) {
            if (sqlite3_errcode(seite) != SQLITE_OK) {
                const QString mehr = QString::fromUtf8(sqlite3_errmsg(seite));
                if (mehr != QString::fromUtf8(sqlite3_errstr(rc)))
                    detail += QStringLiteral(" (") + mehr + QLatin1Char(')');
                break;
            }
        }
        throw Fehler(art,
                     art == Fehler::Art::Sonstiges
                         ? QStringLiteral("Die Kopie der Datenbank ist fehlgeschlagen.")
                         : QString(),
                     detail);
    }
}

void Database::setBusyTimeout(int millisekunden)
{
    if (m_db)
        sqlite3_busy_timeout(m_db, millisekunden);
}

void Database::setTimeLimit(std::chrono::milliseconds limit)
{
    if (!m_db)
        return;
    m_frist =
        std::make_unique<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now() + limit);
    // Asked every few thousand steps of the virtual machine: cheap, and fine
    // enough to stop within a few milliseconds of the limit.
    sqlite3_progress_handler(
        m_db, 4000,
        [](void* frist) -> int {
            return std::chrono::steady_clock::now() >
                           *static_cast<std::chrono::steady_clock::time_point*>(frist)
                       ? 1
                       : 0;
        },
        m_frist.get());
}

void Database::setPageCacheSize(int kibibyte)
{
    // A negative size counts KiB, a positive one pages of whatever size the file has.
    execute(QStringLiteral("PRAGMA cache_size = %1").arg(-qMax(1, kibibyte)));
}

QString Database::bezeichner(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

qint64 Database::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Database::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

PreparedStatement::PreparedStatement(PreparedStatement&& other) noexcept
    : m_db(other.m_db)
    , m_stmt(std::exchange(other.m_stmt, nullptr))
    , m_hasRow(std::exchange(other.m_hasRow, false))
    , m_atEnd(std::exchange(other.m_atEnd, false))
    , m_spaltenNamen(std::exchange(other.m_spaltenNamen, {}))
    , m_gelesen(std::exchange(other.m_gelesen, {}))
{
}

PreparedStatement& PreparedStatement::operator=(PreparedStatement&& other) noexcept
{
    if (this != &other) {
        release();
        m_db = other.m_db;
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_hasRow = std::exchange(other.m_hasRow, false);
        m_atEnd = std::exchange(other.m_atEnd, false);
        m_spaltenNamen = std::exchange(other.m_spaltenNamen, {});
        m_gelesen = std::exchange(other.m_gelesen, {});
    }
    return *this;
}

PreparedStatement::~PreparedStatement()
{
    release();
}

void PreparedStatement::release()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    m_spaltenNamen.clear();
    m_gelesen.clear();
}

void PreparedStatement::bind(const SqlValues& values)
{
    if (!m_stmt)
        throw Fehler(QStringLiteral("Interner Fehler beim Datenbankzugriff."),
                     QStringLiteral("Anweisung wurde schon freigegeben"));
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_hasRow = false;
    m_atEnd = false;
    if (values.size() != sqlite3_bind_parameter_count(m_stmt))
        throw Fehler(QStringLiteral("Interner Fehler beim Datenbankzugriff."),
                     QStringLiteral("Anweisung erwartet %1 Werte, erhalten: %2")
                         .arg(sqlite3_bind_parameter_count(m_stmt))
                         .arg(values.size()));
    for (int i = 0; i < values.size(); ++i) {
        const SqlValue& v = values.at(i);
        int rc = SQLITE_OK;
        switch (v.type()) {
        case SqlValue::Type::Null:
            rc = sqlite3_bind_null(m_stmt, i + 1);
            break;
        case SqlValue::Type::Integer:
            rc = sqlite3_bind_int64(m_stmt, i + 1, v.toInt());
            break;
        case SqlValue::Type::Real:
            rc = sqlite3_bind_double(m_stmt, i + 1, v.toDouble());
            break;
        case SqlValue::Type::Text: {
            const QByteArray utf8 = v.toText().toUtf8();
            rc = sqlite3_bind_text(m_stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case SqlValue::Type::Blob: {
            const QByteArray bytes = v.toBlob();
            rc = sqlite3_bind_blob(m_stmt, i + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            fail(m_db, QStringLiteral("Wert lässt sich nicht binden"));
    }
}

void PreparedStatement::execute(const SqlValues& values)
{
    bind(values);
    int rc;
    while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(m_db, QStringLiteral("Anweisung fehlgeschlagen"));
    sqlite3_reset(m_stmt);
}

ResultRows PreparedStatement::query(const SqlValues& values)
{
    bind(values);
    ResultRows rows;
    const int columns = sqlite3_column_count(m_stmt);
    auto names = std::make_shared<QStringList>();
    for (int c = 0; c < columns; ++c)
        names->append(QString::fromUtf8(sqlite3_column_name(m_stmt, c)));
    std::shared_ptr<const QStringList> shared = std::move(names);
    int rc;
    while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
        QList<SqlValue> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(columnValue(m_stmt, c));
        rows.append(ResultRow(shared, std::move(row)));
    }
    if (rc != SQLITE_DONE)
        fail(m_db, QStringLiteral("Abfrage fehlgeschlagen"));
    sqlite3_reset(m_stmt);
    return rows;
}

void PreparedStatement::start(const SqlValues& values)
{
    // A statement SQLite prepares again after a schema change may name its
    // columns anew.
    m_spaltenNamen.clear();
    m_gelesen.clear();
    bind(values);
}

bool PreparedStatement::step()
{
    if (!m_stmt)
        throw Fehler(QStringLiteral("Interner Fehler beim Datenbankzugriff."),
                     QStringLiteral("Anweisung wurde schon freigegeben"));
    // SQLite would run a finished statement again from its start.
    if (m_atEnd)
        return false;
    const int rc = sqlite3_step(m_stmt);
    m_hasRow = rc == SQLITE_ROW;
    m_atEnd = rc != SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail(m_db, QStringLiteral("Abfrage fehlgeschlagen"));
    return m_hasRow;
}

int PreparedStatement::column(const char* name) const
{
    if (!m_stmt)
        return -1;
    if (m_spaltenNamen.isEmpty()) {
        const int count = sqlite3_column_count(m_stmt);
        m_spaltenNamen.reserve(count);
        for (int c = 0; c < count; ++c)
            m_spaltenNamen.append(QByteArray(sqlite3_column_name(m_stmt, c)));
    }
    const QByteArrayView gesucht(name);
    for (qsizetype c = 0; c < m_spaltenNamen.size(); ++c) {
        if (m_spaltenNamen.at(c) == gesucht)
            return int(c);
    }
    return -1;
}

// SQLite's value of a column in the current row, read once for each reader:
// each sqlite3_column_*() call looks the column up again, the value's own
// readers do not (the connection is used by one thread at a time). NULL
// without a row or for a column the result lacks.
sqlite3_value* PreparedStatement::wert(int column) const
{
    return column < 0 || !m_hasRow ? nullptr : sqlite3_column_value(m_stmt, column);
}

bool PreparedStatement::isNull(int column) const
{
    return type(column) == SQLITE_NULL;
}

int PreparedStatement::type(int column) const
{
    sqlite3_value* w = wert(column);
    return w ? sqlite3_value_type(w) : SQLITE_NULL;
}

qint64 PreparedStatement::integer(int column) const
{
    sqlite3_value* w = wert(column);
    switch (w ? sqlite3_value_type(w) : SQLITE_NULL) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
        return sqlite3_value_int64(w);
    case SQLITE_FLOAT:
        return SqlValue::saturatedInt(sqlite3_value_double(w));
    default:
        return wertAus(w).toInt();
    }
}

double PreparedStatement::real(int column) const
{
    sqlite3_value* w = wert(column);
    switch (w ? sqlite3_value_type(w) : SQLITE_NULL) {
    case SQLITE_NULL:
        return 0.0;
    case SQLITE_INTEGER:
        return static_cast<double>(sqlite3_value_int64(w));
    case SQLITE_FLOAT:
        return sqlite3_value_double(w);
    default:
        return wertAus(w).toDouble();
    }
}

QString PreparedStatement::text(int column) const
{
    sqlite3_value* w = wert(column);
    if (!w)
        return {};
    if (sqlite3_value_type(w) != SQLITE_TEXT)
        return wertAus(w).toText();
    const auto* zeichen = reinterpret_cast<const char*>(sqlite3_value_text(w));
    const int laenge = sqlite3_value_bytes(w);
    // Bounded, so that a column of texts that never repeat costs a lookup only.
    constexpr qsizetype merkGrenze = 256;
    constexpr int merkLaenge = 256;
    if (laenge > merkLaenge)
        return QString::fromUtf8(zeichen, laenge);
    if (m_gelesen.size() <= column)
        m_gelesen.resize(column + 1);
    QHash<QByteArray, QString>& gelesen = m_gelesen[column];
    const QByteArray bytes = QByteArray::fromRawData(zeichen, laenge);
    if (const auto gefunden = gelesen.constFind(bytes); gefunden != gelesen.cend())
        return *gefunden;
    QString text = QString::fromUtf8(bytes);
    if (gelesen.size() < merkGrenze)
        gelesen.insert(QByteArray(zeichen, laenge), text);
    return text;
}

QByteArrayView PreparedStatement::utf8(int column) const
{
    sqlite3_value* w = wert(column);
    const int art = w ? sqlite3_value_type(w) : SQLITE_NULL;
    if (art == SQLITE_NULL)
        return {};
    // SQLite's own text of a real differs from SqlValue's ("0.1" against
    // "0.10000000000000001"); no two readers of one value may disagree.
    if (art == SQLITE_FLOAT) {
        m_realText = text(column).toUtf8();
        return m_realText;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(w));
    return QByteArrayView(text, sqlite3_value_bytes(w));
}

int PreparedStatement::bytes(int column) const
{
    sqlite3_value* w = wert(column);
    const int art = w ? sqlite3_value_type(w) : SQLITE_NULL;
    return art == SQLITE_TEXT || art == SQLITE_BLOB ? sqlite3_value_bytes(w) : 0;
}

std::optional<qint64> PreparedStatement::storedInteger(int column) const
{
    sqlite3_value* w = wert(column);
    if (!w || sqlite3_value_type(w) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_value_int64(w);
}

SqlValue PreparedStatement::value(int column) const
{
    sqlite3_value* w = wert(column);
    return w ? wertAus(w) : SqlValue();
}

ResultRow PreparedStatement::row() const
{
    if (!m_stmt || !m_hasRow)
        return {};
    const int count = sqlite3_column_count(m_stmt);
    auto names = std::make_shared<QStringList>();
    QList<SqlValue> values;
    values.reserve(count);
    for (int c = 0; c < count; ++c) {
        names->append(QString::fromUtf8(sqlite3_column_name(m_stmt, c)));
        values.append(columnValue(m_stmt, c));
    }
    return ResultRow(std::move(names), std::move(values));
}

Transaction::Transaction(Database& db)
    : m_db(db)
{
    m_db.executeScript(QStringLiteral("BEGIN IMMEDIATE;"));
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_db.executeScript(QStringLiteral("ROLLBACK;"));
        } catch (const Fehler&) {
            // The connection is gone or SQLite already rolled back; nothing is left to undo.
        }
    }
}

void Transaction::commit()
{
    m_db.executeScript(QStringLiteral("COMMIT;"));
    m_done = true;
}
