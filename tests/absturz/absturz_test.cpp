// kill -9 while services are being saved: ten rounds at random moments. After
// each the file passes integrity_check and holds every save the child had
// acknowledged on its pipe.

#include "datenbank/database.h"
#include "fake_platform.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QSet>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts the writer with its stdout on a pipe.
pid_t starteSchreiber(const QString& datenbank, int& lesen)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return -1;
    const QByteArray db = datenbank.toLocal8Bit();
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(rohr[1], STDOUT_FILENO);
        ::close(rohr[0]);
        ::close(rohr[1]);
        ::execl(SCHREIBER, SCHREIBER, db.constData(), "1", "1", "1", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(rohr[1]);
    lesen = rohr[0];
    return kind;
}

// Reads what arrives until the deadline, then after the kill what is left;
// only whole lines count as acknowledged.
QList<qint64> bestaetigt(QByteArray& gelesen)
{
    QList<qint64> ids;
    const int ende = int(gelesen.lastIndexOf('\n'));
    if (ende < 0)
        return ids;
    for (const QByteArray& zeile : gelesen.left(ende).split('\n'))
        ids.append(zeile.toLongLong());
    return ids;
}

// Reads what arrives until the deadline (0: only what is there already).
void lies(int fd, QByteArray& gelesen, int wartezeitMs)
{
    QDeadlineTimer frist(wartezeitMs);
    char puffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(frist.remainingTime())) <= 0)
            return;
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n <= 0)
            return;
        gelesen.append(puffer, n);
        if (frist.hasExpired())
            return;
    }
}

TEST(Absturz, KillDuringSavesLosesNoAcknowledgedServiceAndLeavesASoundFile)
{
    FakePlatform plattform;
    plattform.createSchema();
    {
        Database db = Database::open(plattform.databasePath());
        db.executeScript(QStringLiteral("INSERT INTO Benutzer (benutzer_id, name) VALUES (1, 'Anna');"
                                        "INSERT INTO Gemeinde (gemeinde_id, name) VALUES (1, 'St. Peter');"
                                        "INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, "
                                        "stundenFaktor) VALUES (1, 'A', 'Andacht', 1.0);"));
    }
    // The kill moments come from a seeded generator: a failing run names its
    // seed, and TAVIK_ABSTURZ_SEED=<seed> replays exactly those moments.
    const quint32 seed = qEnvironmentVariableIsSet("TAVIK_ABSTURZ_SEED")
                             ? qgetenv("TAVIK_ABSTURZ_SEED").toUInt()
                             : QRandomGenerator::system()->generate();
    std::printf("kill moments from seed %u (TAVIK_ABSTURZ_SEED)\n", seed);
    QRandomGenerator zufall(seed);
    QSet<qint64> alle;
    for (int runde = 0; runde < 10; ++runde) {
        int lesen = -1;
        const pid_t kind = starteSchreiber(plattform.databasePath(), lesen);
        ASSERT_GT(kind, 0);
        QByteArray gelesen;
        // Let it get going (the first line), then kill it somewhere in the next 5 to 150 ms.
        const QDeadlineTimer anlauf(5000);
        while (!gelesen.contains('\n') && !anlauf.hasExpired())
            lies(lesen, gelesen, 50);
        ASSERT_TRUE(gelesen.contains('\n')) << "the writer did not start";
        lies(lesen, gelesen, int(zufall.bounded(5, 150)));
        ::kill(kind, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "round " << runde << " (seed " << seed << "): the writer ended on its own";
        // What the child wrote before it died is still in the pipe.
        char rest[4096];
        for (ssize_t n; (n = ::read(lesen, rest, sizeof rest)) > 0;)
            gelesen.append(rest, n);
        ::close(lesen);
        for (qint64 id : bestaetigt(gelesen))
            alle.insert(id);

        Database db = Database::open(plattform.databasePath());
        const ResultRows pruefung = db.query(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_EQ(pruefung.size(), 1);
        ASSERT_EQ(pruefung.first()[QStringLiteral("integrity_check")].toText(), QStringLiteral("ok"))
            << "round " << runde << " (seed " << seed << ")";
        QSet<qint64> gespeichert;
        for (const ResultRow& zeile : db.query(QStringLiteral("SELECT dienste_id FROM Dienste")))
            gespeichert.insert(zeile[QStringLiteral("dienste_id")].toInt());
        for (qint64 id : alle)
            ASSERT_TRUE(gespeichert.contains(id))
                << "round " << runde << " (seed " << seed << "): service " << id << " lost";
    }
    EXPECT_GT(alle.size(), 10);
}

} // namespace
