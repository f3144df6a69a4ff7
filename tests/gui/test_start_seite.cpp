// The start page the window shows when the database cannot be used yet, and
// the automatic backup once it can.

#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formatted_line_edit.h"
#include "daten/datensicherung.h"
#include "daten/dienste_daten.h"
#include "datenbank/database.h"
#include "fake_platform.h"
#include "fremde_datei.h"
#include "plattform/assets.h"
#include "screens/datensicherungen/datensicherungen_seite.h"
#include "screens/routen_tabelle.h"
#include "shell/app_host.h"
#include "shell/eingabe_sperre.h"
#include "shell/navigator.h"
#include "shell/route_namen.h"
#include "test_umgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <atomic>

namespace {

QString heutigeSicherung(const FakePlatform& platform)
{
    return QDir(Datensicherung::ordnerFuer(platform.databasePath()))
        .filePath(QStringLiteral("tavikdienste-%1.db")
                      .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
}

void dienstEintragen(const FakePlatform& platform)
{
    Database db = Database::open(platform.databasePath());
    db.execute(
        QStringLiteral("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                       "stundenGenau, km, bemerkung) VALUES (1, 1, 1, 0, 3600000, 3600000, '', '')"));
}

// Starts the program and waits for its automatic backup to end.
void startenUndSichern(std::function<void(AppHost&)> danach = {})
{
    AppHost host;
    QSignalSpy fertig(&host, &AppHost::sicherungBeendet);
    QVERIFY(fertig.wait(15000));
    QVERIFY(host.navigator());
    if (danach)
        danach(host);
}

// Types text into whatever has the keyboard in the window, key by key.
void tippe(QWindow* fenster, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(fenster, c.toLatin1());
}

} // namespace

class TestStartSeite : public QObject {
    Q_OBJECT

private slots:
    void belegteDatenbankWirdErneutVersucht();
    void beschaedigteDatei();
    void beschaedigteSeiteNachDemErstenBild();
    void gehalteneEingabenKommenDerReiheNach();
    void verworfeneEingabenKommenNie();
    void langsamePruefungVerliertKeineTaste();
    void dreiDiensteNurMitDerTastatur();
    void sicherungBeimStartNurWennGeaendert();
    void sicherungBeimBeendenNachAenderungen();
    void fehlgeschlageneSicherungHaeltNichtAuf();
    void beschaedigteDateiAusSicherungWiederherstellen();
    void dateiMitTriggernWirdNichtGeoeffnet();
    void pipeNebenDerDatenbankUndDenSicherungen();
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
    QVERIFY(host.startFehler().contains(QStringLiteral("versucht es gleich selbst noch einmal")));
    // Once the automatic attempts are over, the page no longer promises one.
    QTRY_VERIFY_WITH_TIMEOUT(!host.startFehler().contains(QStringLiteral("versucht es gleich")), 20000);
    QVERIFY(host.startFehler().contains(QStringLiteral("geht es mit „Erneut versuchen“ weiter")));

    halter.executeScript(QStringLiteral("ROLLBACK;"));
    QSignalSpy gestartet(&host, &AppHost::gestartet);
    knopf = host.findChild<QPushButton*>(QStringLiteral("erneutVersuchenButton"));
    QVERIFY(knopf);
    knopf->click();
    QTRY_COMPARE(gestartet.count(), 1);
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

// Keys, a shortcut, Tab and a click held by the lock arrive in the order
// they came, each where the one before it left the keyboard.
void TestStartSeite::gehalteneEingabenKommenDerReiheNach()
{
    QWidget fenster;
    auto* erstes = new QLineEdit(&fenster);
    auto* zweites = new QLineEdit(&fenster);
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(erstes);
    layout->addWidget(zweites);
    auto* kuerzel = new QShortcut(QKeySequence(QStringLiteral("Ctrl+K")), &fenster);
    connect(kuerzel, &QShortcut::activated, &fenster, [] {
        if (auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            feld->insert(QStringLiteral("|"));
    });
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    erstes->setFocus();
    QWindow* w = fenster.windowHandle();

    QPointer<EingabeSperre> sperre = new EingabeSperre;
    QTest::keyClick(w, Qt::Key_A);
    QTest::keyClick(w, Qt::Key_B);
    QTest::keyClick(w, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_C);
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_D);
    QTest::mouseClick(w, Qt::LeftButton, {}, erstes->geometry().center());
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key_E);
    QTest::qWait(50);
    QCOMPARE(erstes->text(), QString());
    QCOMPARE(zweites->text(), QString());
    QVERIFY(erstes->hasFocus());
    QVERIFY(sperre->wartend() >= 20); // a press and a release each, and the pointer moving

    sperre->freigeben();
    // Input that comes while the held input is handed on waits behind it.
    QTest::keyClick(w, Qt::Key_F);
    QTRY_VERIFY(!sperre);
    QCOMPARE(erstes->text(), QStringLiteral("ab|cef"));
    QCOMPARE(zweites->text(), QStringLiteral("d"));
}

// A lock that goes before it is released drops what it held (the start-up
// check found the file damaged); input then goes its usual way.
void TestStartSeite::verworfeneEingabenKommenNie()
{
    QLineEdit feld;
    feld.show();
    QVERIFY(QTest::qWaitForWindowActive(&feld));
    {
        EingabeSperre sperre;
        QTest::keyClick(feld.windowHandle(), Qt::Key_A);
        QTest::mouseDClick(&feld, Qt::LeftButton);
        QVERIFY(sperre.wartend() >= 3);
    }
    QTest::qWait(20);
    QCOMPARE(feld.text(), QString());
    QTest::keyClick(feld.windowHandle(), Qt::Key_B);
    QCOMPARE(feld.text(), QStringLiteral("b"));
}

// The check of every page answers only after two seconds: what the user
// types meanwhile on the home screen is kept, written nowhere, and then
// arrives key by key; the service is stored as typed.
void TestStartSeite::langsamePruefungVerliertKeineTaste()
{
    TestUmgebung u;
    u.benutzer(QStringLiteral("Anna"), {}, {}, true);
    u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"), {}, true);
    u.entgelt(QStringLiteral("A"), QStringLiteral("Gottesdienst"), 1.0, true);

    std::atomic<bool> getippt = false;
    AppHost host;
    host.setSeitenPruefer([&getippt](DateiPruefung& db, const QString& pfad) {
        QElapsedTimer seit;
        seit.start();
        // Two seconds, and never before the test has typed everything.
        while ((seit.elapsed() < 2000 || !getippt) && seit.elapsed() < 60000)
            QThread::msleep(10);
        return StartPruefung::pruefeSeiten(db, pfad);
    });
    QSignalSpy geprueft(&host, &AppHost::geprueft);
    host.resize(1000, 800);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QTRY_VERIFY(host.navigator());
    auto* beginn = host.findChild<DatumZeitFeld*>(QStringLiteral("dienstbeginn"));
    auto* ende = host.findChild<DatumZeitFeld*>(QStringLiteral("dienstende"));
    QVERIFY(beginn && ende);
    // The user clicks on what is painted, once the home screen's loads have
    // settled its layout.
    QTRY_VERIFY(beginn->isVisible() && beginn->eingabe()->width() > 100);
    const auto mitte = [&] { return beginn->eingabe()->mapTo(&host, beginn->eingabe()->rect().center()); };
    for (QPoint vorher; vorher != mitte();) {
        vorher = mitte();
        QTest::qWait(300);
    }
    QVERIFY(host.eingabeSperre());

    QWindow* w = host.windowHandle();
    QTest::mouseClick(w, Qt::LeftButton, {}, mitte());
    tippe(w, QStringLiteral("15.03.2024 10:00"));
    QTest::keyClick(w, Qt::Key_Tab);
    tippe(w, QStringLiteral("15.03.2024 11:30"));
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(20);
    QVERIFY(geprueft.isEmpty());
    QVERIFY(!beginn->wert() && !ende->wert());
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste")), 0);

    getippt = true;
    QVERIFY(geprueft.wait(90000));
    QTRY_VERIFY(!host.eingabeSperre());
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste")), 1);
    const qint64 von = QDateTime(QDate(2024, 3, 15), QTime(10, 0)).toMSecsSinceEpoch();
    const qint64 bis = QDateTime(QDate(2024, 3, 15), QTime(11, 30)).toMSecsSinceEpoch();
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste WHERE datum_von = ? AND datum_bis = ?"),
                    {von, bis}),
             1);
}

// Right after start, by keyboard alone: the keyboard is in "Dienstbeginn",
// a bare end time names the start's day (or the next), each save leaves the
// start selected for the next one, and a second Ctrl+S is asked about.
void TestStartSeite::dreiDiensteNurMitDerTastatur()
{
    TestUmgebung u;
    u.benutzer(QStringLiteral("Anna"), {}, {}, true);
    u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"), {}, true);
    u.entgelt(QStringLiteral("A"), QStringLiteral("Gottesdienst"), 1.0, true);

    AppHost host;
    host.resize(1000, 800);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QTRY_VERIFY(host.navigator());
    auto* beginn = host.findChild<DatumZeitFeld*>(QStringLiteral("dienstbeginn"));
    QVERIFY(beginn);
    QTRY_COMPARE(QApplication::focusWidget(), beginn->eingabe());

    QWindow* w = host.windowHandle();
    const auto dienst = [w](const QString& von, const QString& bis) {
        tippe(w, von);
        QTest::keyClick(w, Qt::Key_Tab);
        tippe(w, bis);
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    };
    dienst(QStringLiteral("15.03.2024 10:00"), QStringLiteral("11:30"));
    dienst(QStringLiteral("22.03.2024 10:00"), QStringLiteral("11:30"));
    {
        DialogAntwort escape;
        escape.beim(QStringLiteral("escape"));
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(escape.gezeigt);
    }
    // What the window manager does once the dialog is gone (offscreen does not).
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // Had the start not been typed over, this would be a twin again: answered,
    // so the test fails on the count instead of waiting for ever.
    DialogAntwort unerwartet;
    unerwartet.beim(QStringLiteral("abbruchButton"));
    dienst(QStringLiteral("23.03.2024 23:00"), QStringLiteral("01:00"));
    QTRY_VERIFY(!host.eingabeSperre());
    QVERIFY(!unerwartet.gezeigt);

    const auto ms = [](int tag, int stunde) {
        return QDateTime(QDate(2024, 3, tag), QTime(stunde, 0)).toMSecsSinceEpoch();
    };
    const ResultRows dienste =
        u.db().query(QStringLiteral("SELECT datum_von, stundenGenau, km FROM Dienste ORDER BY datum_von"));
    QCOMPARE(dienste.size(), 3);
    const QList<std::pair<qint64, qint64>> erwartet{
        {ms(15, 10), 90 * 60000}, {ms(22, 10), 90 * 60000}, {ms(23, 23), 120 * 60000}};
    for (qsizetype i = 0; i < dienste.size(); ++i) {
        QCOMPARE(dienste[i][QStringLiteral("datum_von")].toInt(), erwartet[i].first);
        QCOMPARE(dienste[i][QStringLiteral("stundenGenau")].toInt(), erwartet[i].second);
        QCOMPARE(dienste[i][QStringLiteral("km")].toText(), QStringLiteral("12"));
    }
}

void TestStartSeite::sicherungBeimStartNurWennGeaendert()
{
    FakePlatform platform;
    platform.createSchema();
    RoutenTabelle::installieren();
    dienstEintragen(platform);
    const QString heute = heutigeSicherung(platform);

    startenUndSichern();
    QVERIFY(QFileInfo::exists(heute));

    // The same content under an earlier day: a start without a change adds nothing.
    const QString frueher =
        QDir(QFileInfo(heute).absolutePath()).filePath(QStringLiteral("tavikdienste-2020-01-01.db"));
    QVERIFY(QFile::rename(heute, frueher));
    startenUndSichern();
    QVERIFY(!QFileInfo::exists(heute));

    dienstEintragen(platform);
    startenUndSichern();
    QVERIFY(QFileInfo::exists(heute));
    QCOMPARE(Database::openReadOnly(heute)
                 .query(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste"))
                 .first()[QStringLiteral("n")]
                 .toInt(),
             2);
    // The older one stays: years old, but one of the ten newest.
    QVERIFY(QFileInfo::exists(frueher));
}

// Closing after changes backs them up as the start does; without changes it
// adds nothing, and with the file held by another program it gives up at
// its time limit instead of holding the closing up.
void TestStartSeite::sicherungBeimBeendenNachAenderungen()
{
    FakePlatform platform;
    platform.createSchema();
    RoutenTabelle::installieren();
    dienstEintragen(platform);
    const QDir ordner(Datensicherung::ordnerFuer(platform.databasePath()));
    const auto sicherungen = [&ordner] {
        return ordner.entryList({QStringLiteral("tavikdienste-*.db")}, QDir::Files, QDir::Name);
    };
    startenUndSichern([&](AppHost& host) {
        const QStringList vorher = sicherungen();
        QCOMPARE(vorher.size(), 1);
        QVERIFY(host.sichereBeimBeenden(QDeadlineTimer(QDeadlineTimer::Forever)));
        QCOMPARE(sicherungen(), vorher);

        // A service recorded through the program, as the entry form does.
        Dienst dienst;
        dienst.gemeindeNr = 1;
        dienst.entgeltNr = 1;
        dienst.datumBis = 3600000;
        DiensteDaten(platform.databasePath()).fuegeHinzu(1, dienst);
        QVERIFY(host.sichereBeimBeenden(QDeadlineTimer(QDeadlineTimer::Forever)));
        QStringList neu = sicherungen();
        for (const QString& alt : vorher)
            neu.removeAll(alt);
        QCOMPARE(neu.size(), 1);
        QCOMPARE(Database::openReadOnly(ordner.filePath(neu.first()))
                     .query(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste"))
                     .first()[QStringLiteral("n")]
                     .toInt(),
                 2);

        // Held by another program: the backup cannot finish while the lock
        // stays, and closing does not wait past its limit.
        DiensteDaten(platform.databasePath()).fuegeHinzu(1, dienst);
        Database halter = Database::open(platform.databasePath());
        halter.executeScript(QStringLiteral("BEGIN EXCLUSIVE;"));
        QVERIFY(!host.sichereBeimBeenden(QDeadlineTimer(50)));
        halter.executeScript(QStringLiteral("COMMIT;"));
        // Once the lock is gone the backup ends, and a later call waits for it.
        QVERIFY(host.sichereBeimBeenden(QDeadlineTimer(QDeadlineTimer::Forever)));
    });
}

// A folder that cannot be made: the message bar says so, the program goes on.
void TestStartSeite::fehlgeschlageneSicherungHaeltNichtAuf()
{
    FakePlatform platform;
    platform.createSchema();
    RoutenTabelle::installieren();
    QFile imWeg(Datensicherung::ordnerFuer(platform.databasePath()));
    QVERIFY(imWeg.open(QIODevice::WriteOnly));
    imWeg.close();
    startenUndSichern([](AppHost& host) {
        QVERIFY(host.navigator()->messageBar()->text().startsWith(
            QStringLiteral("Die automatische Datensicherung ist fehlgeschlagen: ")));
        QCOMPARE(host.navigator()->oberste()->route(), Route::home);
    });
}

// The start page of a damaged file offers the backups; a restore from there
// ends on the home screen with the restored data, the damaged bytes kept.
void TestStartSeite::beschaedigteDateiAusSicherungWiederherstellen()
{
    FakePlatform platform;
    platform.createSchema();
    RoutenTabelle::installieren();
    dienstEintragen(platform);
    dienstEintragen(platform);
    const QString ordner = Datensicherung::ordnerFuer(platform.databasePath());
    QVERIFY(
        !Datensicherung(platform.databasePath(), ordner, Assets::loadText(QStringLiteral("assets/tavik.sql")))
             .sichereWennGeaendert(QDate(2026, 12, 14))
             .isEmpty());
    const QByteArray kaputt(8192, 'x');
    {
        QFile datei(platform.databasePath());
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(kaputt);
    }

    AppHost host;
    host.resize(900, 700);
    host.show();
    QTRY_VERIFY(!host.startFehler().isEmpty());
    auto* knopf = host.findChild<QPushButton*>(QStringLiteral("datensicherungenButton"));
    QVERIFY(knopf);
    QCOMPARE(knopf->text(), QStringLiteral("Datensicherungen …"));
    knopf->click();
    QVERIFY(host.sicherungsNavigator());
    QVERIFY(!host.navigator());
    auto* seite = qobject_cast<DatensicherungenSeite*>(host.sicherungsNavigator()->oberste());
    QVERIFY(seite);
    QTRY_VERIFY(!seite->liestNoch());
    // What "Jetzt sichern" would save here is the damage.
    QVERIFY(!seite->jetztSichernButton()->isVisible());
    QCOMPARE(seite->liste()->topLevelItemCount(), 1);
    QCOMPARE(seite->liste()->topLevelItem(0)->text(2), QStringLiteral("2 Diensteinsätze"));
    // Nothing was written into the damaged file so far.
    QFile datei(platform.databasePath());
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), kaputt);
    datei.close();

    DialogAntwort ja;
    ja.beim(QStringLiteral("wiederherstellenButton"));
    seite->wiederherstellenButton()->click();
    QVERIFY(ja.gezeigt);
    QTRY_VERIFY(host.navigator());
    QCOMPARE(host.navigator()->oberste()->route(), Route::home);
    QVERIFY(host.startFehler().isEmpty());
    QVERIFY(host.navigator()->messageBar()->text().startsWith(
        QStringLiteral("Die Sicherung vom 14. Dezember 2026 wurde wiederhergestellt.")));
    QCOMPARE(Database::open(platform.databasePath())
                 .query(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste"))
                 .first()[QStringLiteral("n")]
                 .toInt(),
             2);
    QFile vorher(
        QDir(ordner).filePath(QStringLiteral("tavikdienste-%1-vor-Wiederherstellung.db")
                                  .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))));
    QVERIFY(vorher.open(QIODevice::ReadOnly));
    QCOMPARE(vorher.readAll(), kaputt);
    QTRY_VERIFY(!host.findChild<QWidget*>(QStringLiteral("startSeite")));
}

// A database that carries a trigger (from a copy of unknown origin) is not
// opened: the page says why and offers the backups; nothing is written.
void TestStartSeite::dateiMitTriggernWirdNichtGeoeffnet()
{
    FakePlatform platform;
    platform.createSchema();
    RoutenTabelle::installieren();
    dienstEintragen(platform);
    Database::open(platform.databasePath())
        .executeScript(QStringLiteral("CREATE TRIGGER weg AFTER INSERT ON Dienste BEGIN "
                                      "DELETE FROM Dienste WHERE dienste_id <> NEW.dienste_id; END;"));
    QFile datei(platform.databasePath());
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();

    AppHost host;
    QTRY_VERIFY(!host.startFehler().isEmpty());
    QVERIFY2(host.startFehler().contains(QStringLiteral("enthält Trigger oder Sichten")),
             qPrintable(host.startFehler()));
    QVERIFY(!host.navigator());
    QVERIFY(host.findChild<QPushButton*>(QStringLiteral("datensicherungenButton")));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), vorher);
}

// A pipe under the journal's name beside the database, and one beside a
// backup: the start page names the first and offers the backups, the list
// reads the others and marks that one, and a restore from there clears the
// way; nothing ever opens a pipe.
void TestStartSeite::pipeNebenDerDatenbankUndDenSicherungen()
{
    FakePlatform platform;
    platform.createSchema();
    RoutenTabelle::installieren();
    dienstEintragen(platform);
    const QString ordner = Datensicherung::ordnerFuer(platform.databasePath());
    Datensicherung sicherung(platform.databasePath(), ordner,
                             Assets::loadText(QStringLiteral("assets/tavik.sql")));
    const QString gute = sicherung.sichereWennGeaendert(QDate(2026, 12, 1));
    dienstEintragen(platform);
    const QString mitPipe = sicherung.sichereWennGeaendert(QDate(2026, 12, 14));
    QVERIFY(!gute.isEmpty() && !mitPipe.isEmpty());
    FremdeDatei nebenSicherung(mitPipe + QStringLiteral("-journal"), FremdeArt::Pipe);
    FremdeDatei nebenDatenbank(platform.databasePath() + QStringLiteral("-journal"), FremdeArt::Pipe);
    QVERIFY(nebenSicherung.angelegt() && nebenDatenbank.angelegt());

    AppHost host;
    host.resize(900, 700);
    host.show();
    QTRY_VERIFY(!host.startFehler().isEmpty());
    QVERIFY2(
        host.startFehler().startsWith(QStringLiteral("Neben der Datenbank liegt „tavikdienste.db-journal“, "
                                                     "das keine Datei ist, sondern eine Pipe")),
        qPrintable(host.startFehler()));
    QVERIFY(!host.navigator());
    auto* knopf = host.findChild<QPushButton*>(QStringLiteral("datensicherungenButton"));
    QVERIFY(knopf);
    knopf->click();
    auto* seite = qobject_cast<DatensicherungenSeite*>(host.sicherungsNavigator()->oberste());
    QVERIFY(seite);
    QTRY_VERIFY(!seite->liestNoch());
    // What "Jetzt sichern" would save here is the damage.
    QVERIFY(!seite->jetztSichernButton()->isVisible());
    QCOMPARE(seite->liste()->topLevelItemCount(), 2);
    QCOMPARE(seite->liste()->topLevelItem(0)->text(2), QStringLiteral("nicht lesbar"));
    QCOMPARE(seite->liste()->topLevelItem(1)->text(2), QStringLiteral("1 Diensteinsatz"));
    // The readable one is chosen, and restores.
    QCOMPARE(seite->liste()->currentItem(), seite->liste()->topLevelItem(1));
    DialogAntwort ja;
    ja.beim(QStringLiteral("wiederherstellenButton"));
    seite->wiederherstellenButton()->click();
    QVERIFY(ja.gezeigt);
    QTRY_VERIFY(host.navigator());
    QCOMPARE(host.navigator()->oberste()->route(), Route::home);
    QVERIFY(!QFileInfo::exists(platform.databasePath() + QStringLiteral("-journal")));
    QCOMPARE(Database::open(platform.databasePath())
                 .query(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste"))
                 .first()[QStringLiteral("n")]
                 .toInt(),
             1);
    QVERIFY(!nebenDatenbank.geoeffnet());
    QVERIFY(!nebenSicherung.geoeffnet());
}

QTEST_MAIN(TestStartSeite)
#include "test_start_seite.moc"
