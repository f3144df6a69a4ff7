#pragma once

// Fixture of the data unit tests: a real database file in a temporary folder
// with the schema of the shipped asset, and a recorder of the statement texts
// that SQLite really ran, on any connection.

#include "datenbank/database.h"
#include "plattform/assets.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

// Every statement that any connection runs while a recorder exists, as
// written (placeholders, not values). SQLite calls the hook for every new
// connection, so the units' own connections are recorded too. SQLite keeps a
// statement's text up to its semicolon; blanks behind it are not recorded.
class SqlMitschnitt {
public:
    SqlMitschnitt()
    {
        einmalAnmelden();
        aktiv() = this;
    }
    ~SqlMitschnitt() { aktiv() = nullptr; }
    SqlMitschnitt(const SqlMitschnitt&) = delete;
    SqlMitschnitt& operator=(const SqlMitschnitt&) = delete;

    QStringList anweisungen;

private:
    static SqlMitschnitt*& aktiv()
    {
        static SqlMitschnitt* mitschnitt = nullptr;
        return mitschnitt;
    }
    static int beimStart(unsigned art, void*, void* anweisung, void*)
    {
        if (art == SQLITE_TRACE_STMT && aktiv()) {
            const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(anweisung));
            aktiv()->anweisungen << QString::fromUtf8(text ? text : "");
        }
        return 0;
    }
    static int verbindungNeu(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &SqlMitschnitt::beimStart, nullptr);
        return SQLITE_OK;
    }
    static void einmalAnmelden()
    {
        static const bool angemeldet = [] {
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(&SqlMitschnitt::verbindungNeu));
            return true;
        }();
        (void)angemeldet;
    }
};

// Readable failure output for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class DatenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        pfad = QDir(ordner.path()).filePath(QStringLiteral("tavikdienste.db"));
        Database::open(pfad).executeScript(Assets::loadText(QStringLiteral("assets/tavik.sql")));
    }

    Database db() { return Database::open(pfad); }
    ResultRows abfrage(const QString& sql) { return db().query(sql); }
    qint64 anzahl(const QString& tabelle) { return abfrage("SELECT * FROM " + tabelle).size(); }
    // A record's row as stored, to check the stored forms of a write.
    ResultRow gespeichert(const QString& tabelle, const QString& idSpalte, qint64 id)
    {
        return db().query("SELECT * FROM " + tabelle + " WHERE " + idSpalte + " = ?", {id}).value(0);
    }

    qint64 benutzer(const QString& name, int standard = 0)
    {
        Database d = db();
        d.execute("INSERT INTO Benutzer (name, benutzer_default) VALUES (?, ?)", {name, standard});
        return d.lastInsertId();
    }
    qint64 gemeinde(const QString& name, const QString& km = {}, const QString& bemerkung = {})
    {
        Database d = db();
        d.execute("INSERT INTO Gemeinde (name, km, bemerkung) VALUES (?, ?, ?)", {name, km, bemerkung});
        return d.lastInsertId();
    }
    qint64 entgelt(const QString& gruppe, const QString& art, double faktor = 2.0)
    {
        Database d = db();
        d.execute("INSERT INTO EntgeltTabelle (gruppe, artDesDienstes, stundenFaktor, entgeltDefault) "
                  "VALUES (?, ?, ?, 0)",
                  {gruppe, art, faktor});
        return d.lastInsertId();
    }
    qint64 dienst(qint64 benutzerId, qint64 gemeindeId, qint64 entgeltId, qint64 von = 0)
    {
        Database d = db();
        d.execute("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                  "stundenGenau, km, bemerkung) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {benutzerId, gemeindeId, entgeltId, von, von + 3600000, 3600000, "", ""});
        return d.lastInsertId();
    }

    // A file SQLite cannot read as a database.
    void keineDatenbank()
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(QByteArray(4096, 'x'));
    }

    // The file format's write version above 2 makes SQLite open the file for
    // reading only; unlike file permissions this also holds for root.
    void nurLesbar()
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.seek(18));
        ASSERT_EQ(datei.write(QByteArray(1, char(3))), 1);
    }

    QTemporaryDir ordner;
    QString pfad;
};
