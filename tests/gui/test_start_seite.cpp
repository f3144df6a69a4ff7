// The start page the window shows when the database cannot be used yet.

#include "datenbank/database.h"
#include "fake_platform.h"
#include "shell/app_host.h"
#include "shell/eingabe_sperre.h"
#include "shell/navigator.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestStartSeite : public QObject {
    Q_OBJECT

private slots:
    void belegteDatenbankWirdErneutVersucht();
    void beschaedigteDatei();
    void beschaedigteSeiteNachDemErstenBild();
    void eingabenWartenAufDiePruefung();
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

// A file whose schema is whole is read page by page beside the first frame:
// a damaged page found then takes the home screen away again, before anything
// could be written, and the file stays as it was.
void TestStartSeite::beschaedigteSeiteNachDemErstenBild()
{
    FakePlatform platform;
    platform.createSchema();
    {
        Database db = Database::open(platform.databasePath());
        Transaction tx(db);
        for (int i = 0; i < 2000; ++i)
            db.execute(QStringLiteral("INSERT INTO Dienste (benutzer_id, bemerkung) VALUES (1, ?)"),
                       {QString(100, QLatin1Char('x'))});
        tx.commit();
    }
    QByteArray inhalt;
    {
        QFile datei(platform.databasePath());
        QVERIFY(datei.open(QIODevice::ReadWrite));
        inhalt = datei.readAll();
        QVERIFY(inhalt.size() > 40 * 4096);
        for (int i = 0; i < 4096; ++i)
            inhalt[30 * 4096 + i] = char(0x5a ^ i);
        datei.seek(0);
        datei.write(inhalt);
    }
    AppHost host;
    QSignalSpy gestartet(&host, &AppHost::gestartet);
    QSignalSpy geprueft(&host, &AppHost::geprueft);
    host.resize(800, 600);
    host.show();
    QTRY_VERIFY(!host.startFehler().isEmpty());
    QVERIFY(host.startFehler().contains(QStringLiteral("ist beschädigt")));
    QVERIFY(!host.navigator());
    QCOMPARE(gestartet.count(), 1); // the home screen had come first
    QCOMPARE(geprueft.count(), 0);
    QFile datei(platform.databasePath());
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QVERIFY(datei.readAll() == inhalt);
}

void TestStartSeite::eingabenWartenAufDiePruefung()
{
    QLineEdit feld;
    feld.show();
    QVERIFY(QTest::qWaitForWindowExposed(&feld));
    {
        EingabeSperre sperre;
        QTest::keyClicks(&feld, QStringLiteral("abc"));
        QTest::mouseDClick(&feld, Qt::LeftButton);
        QCOMPARE(feld.text(), QString());
    }
    QTest::keyClicks(&feld, QStringLiteral("abc"));
    QCOMPARE(feld.text(), QStringLiteral("abc"));
}

QTEST_MAIN(TestStartSeite)
#include "test_start_seite.moc"
