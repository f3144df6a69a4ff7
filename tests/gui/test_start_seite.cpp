// The start page the window shows when the database cannot be used yet.

#include "datenbank/database.h"
#include "fake_platform.h"
#include "shell/app_host.h"
#include "shell/navigator.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestStartSeite : public QObject {
    Q_OBJECT

private slots:
    void belegteDatenbankWirdErneutVersucht();
    void beschaedigteDatei();
};

// Another program holds the database: the page says so with a button to try
// again, the window stays responsive, and once the lock is gone the button
// starts the program.
void TestStartSeite::belegteDatenbankWirdErneutVersucht()
{
    FakePlatform platform;
    platform.createSchema();
    Database halter = Database::open(platform.databasePath());
    halter.executeScript(QStringLiteral("BEGIN EXCLUSIVE;"));

    AppHost host;
    host.resize(800, 600);
    host.show();
    QTRY_VERIFY(!host.startFehler().isEmpty());
    QVERIFY(host.startFehler().startsWith(
        QStringLiteral("Die Datenbank wird gerade von einem anderen Programm benutzt.")));
    auto* knopf = host.findChild<QPushButton*>(QStringLiteral("erneutVersuchenButton"));
    QVERIFY(knopf);
    QCOMPARE(knopf->text(), QStringLiteral("Erneut versuchen"));
    QVERIFY(!host.navigator());

    // Still held: a click changes nothing.
    knopf->click();
    QVERIFY(!host.navigator());

    halter.executeScript(QStringLiteral("ROLLBACK;"));
    QSignalSpy gestartet(&host, &AppHost::gestartet);
    knopf = host.findChild<QPushButton*>(QStringLiteral("erneutVersuchenButton"));
    QVERIFY(knopf);
    knopf->click();
    QCOMPARE(gestartet.count(), 1);
    QVERIFY(host.navigator());
    QVERIFY(host.startFehler().isEmpty());
    QTRY_VERIFY(!host.findChild<QWidget*>(QStringLiteral("startSeite")));
}

void TestStartSeite::beschaedigteDatei()
{
    FakePlatform platform;
    {
        QFile datei(platform.databasePath());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray(8192, 'x'));
    }
    AppHost host;
    QTRY_VERIFY(!host.startFehler().isEmpty());
    QVERIFY(host.startFehler().contains(QStringLiteral("ist beschädigt")));
    QVERIFY(!host.navigator());
    QVERIFY(!host.findChild<QPushButton*>(QStringLiteral("erneutVersuchenButton")));
    QFile datei(platform.databasePath());
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), QByteArray(8192, 'x'));
}

QTEST_MAIN(TestStartSeite)
#include "test_start_seite.moc"
