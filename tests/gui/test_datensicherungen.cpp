// The backups screen on real files: the list, a restore after the question,
// the answer "Abbruch", a damaged backup, and the way from the start menu.

#include "bausteine/seiten_menue.h"
#include "datei_lesen.h"
#include "daten/datensicherung.h"
#include "plattform/assets.h"
#include "screens/datensicherungen/datensicherungen_seite.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/home/home_menues.h"
#include "shell/route_namen.h"
#include "test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <sys/stat.h>

namespace {

// QDir::Files leaves out hidden files and subfolders, and sorting by name gives a fixed order. The
// tests compare the whole result with the expected names, so one stray or missing backup is enough
// to fail.
QStringList dateienIn(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Qt Test runs each private slot as a test, except init(), which runs before every test and every
// data row, and the slot ending in _data, which supplies the rows for its namesake. Each test
// builds its own FensterUmgebung, so no backup carries over from one test to the next.
class TestDatensicherungen : public QObject {
    Q_OBJECT

private slots:
    void init() { FensterUmgebung::globaleZuruecksetzen(); }
    void listeZeigtDatumGroesseUndAnzahl();
    void mehrereEinesTages_data();
    void mehrereEinesTages();
    void wiederherstellenNachRueckfrage();
    void beschaedigteSicherungWirdAbgelehnt();
    void leererOrdner();
    void ausDemStartMenue();
    void pipesHaltenNichtAuf();
    void tausenderPunkte();
    void jetztSichern();
};

// Holds a reference to the FensterUmgebung, so that object has to be declared first and outlive
// this one. The constructor puts in a user, a parish and a fee before a test adds services;
// benutzer keeps the user's id for later inserts.
struct Sicherungen {
    explicit Sicherungen(FensterUmgebung& u)
        : u(u)
        , ordner(Datensicherung::ordnerFuer(u.datenbankPfad()))
    {
        benutzer = u.benutzer(QStringLiteral("Anna"));
        u.gemeinde(QStringLiteral("St. Marien"));
        u.entgelt(QStringLiteral("A"), QStringLiteral("Gottesdienst"), 2.0);
    }
    // Adds services, then backs the file up under the date.
    QString mit(int dienste, const QDate& datum)
    {
        // The services go in before the backup is taken, and they add up over several calls:
        // mit(1, …) followed by mit(2, …) gives one backup with 1 service and one with 3. With 0
        // the database is backed up just as the test left it. The returned path is that of the new
        // backup file.
        u.dienste(benutzer, dienste);
        return Datensicherung(u.datenbankPfad(), ordner, Assets::loadText(QStringLiteral("assets/tavik.sql")))
            .sichereWennGeaendert(datum);
    }
    // Counts in the live database, not in a backup, so the number changes once a restore has taken
    // effect.
    qint64 anzahl() const { return u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste")); }

    FensterUmgebung& u;
    QString ordner;
    qint64 benutzer = 0;
};

void TestDatensicherungen::listeZeigtDatumGroesseUndAnzahl()
{
    FensterUmgebung u;
    Sicherungen s(u);
    s.mit(1, QDate(2026, 11, 30));
    const QString neu = s.mit(2, QDate(2026, 12, 15));
    // The date in the name lies between the two real backups, so this entry must land in the
    // middle row. Its content is 4096 times 'x', which is no SQLite file; it has to be listed all
    // the same, as "nicht lesbar".
    QFile kaputt(QDir(s.ordner).filePath(QStringLiteral("tavikdienste-2026-12-01.db")));
    QVERIFY(kaputt.open(QIODevice::WriteOnly));
    kaputt.write(QByteArray(4096, 'x'));
    kaputt.close();

    auto* seite = u.oeffne<DatensicherungenSeite>(Route::datensicherungen);
    QVERIFY(seite);
    // The page is still reading the folder when it opens. QTRY_VERIFY keeps the event loop running
    // until that is done; checking the rows straight away could find an unfinished list.
    QTRY_VERIFY(!seite->liestNoch());
    QCOMPARE(seite->titel(), QStringLiteral("Datensicherungen"));
    QTreeWidget* liste = seite->liste();
    QVERIFY(liste->isVisibleTo(seite));
    QVERIFY(!seite->leerText()->isVisibleTo(seite));
    QCOMPARE(liste->topLevelItemCount(), 3);
    QCOMPARE(liste->topLevelItem(0)->text(0), QStringLiteral("15. Dezember 2026"));
    // The size of a real backup depends on the schema, so the expected text is formed from the
    // file itself. The wording of groesseText is checked with fixed numbers at the end of this
    // test.
    QCOMPARE(liste->topLevelItem(0)->text(1), DatensicherungenSeite::groesseText(QFileInfo(neu).size()));
    QCOMPARE(liste->topLevelItem(0)->text(2), QStringLiteral("3 Diensteinsätze"));
    QCOMPARE(liste->topLevelItem(1)->text(2), QStringLiteral("nicht lesbar"));
    QCOMPARE(liste->topLevelItem(2)->text(0), QStringLiteral("30. November 2026"));
    QCOMPARE(liste->topLevelItem(2)->text(2), QStringLiteral("1 Diensteinsatz"));

    // The newest is chosen; an unreadable one cannot be restored.
    QCOMPARE(liste->currentItem(), liste->topLevelItem(0));
    QVERIFY(seite->wiederherstellenButton()->isEnabled());
    // Moves the selection to the unreadable row. The button has to follow the selection, not just
    // the state at opening.
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(liste->currentItem(), liste->topLevelItem(1));
    QVERIFY(!seite->wiederherstellenButton()->isEnabled());

    // One sample for each unit: 48 * 1024 = 49152 bytes are exactly 48 KB, and 1258291 / 1048576
    // is 1.2 rounded to one place, written with a German decimal comma.
    const struct {
        qint64 bytes;
        const char* text;
    } groessen[] = {{512, "512 Bytes"}, {48 * 1024, "48 KB"}, {1258291, "1,2 MB"}};
    for (const auto& g : groessen)
        QCOMPARE(DatensicherungenSeite::groesseText(g.bytes), QString::fromUtf8(g.text));
}

// Several backups of one day come newest first and are told apart: by the
// time they were made, or, where the files' times were lost (a folder copied
// to another computer), by their number of the day.
void TestDatensicherungen::mehrereEinesTages_data()
{
    // The files' times, oldest backup first.
    QTest::addColumn<QList<QDateTime>>("zeiten");
    // The expected first column from the top row down, so it runs opposite to "zeiten": the last
    // time belongs to the first text. The row for 30 November is alone on its day and gets neither
    // a time nor a number.
    QTest::addColumn<QStringList>("texte");
    const QDate tag(2026, 12, 15);
    const QStringList nachNummer = {"15. Dezember 2026 (3. Sicherung)", "15. Dezember 2026 (2. Sicherung)",
                                    "15. Dezember 2026 (1. Sicherung)", "30. November 2026"};
    QTest::newRow("Zeiten des Tages")
        << QList<QDateTime>{QDateTime(tag, QTime(9, 15)), QDateTime(tag, QTime(12, 0)),
                            QDateTime(tag, QTime(18, 30))}
        << QStringList{"15. Dezember 2026, 18:30 Uhr", "15. Dezember 2026, 12:00 Uhr",
                       "15. Dezember 2026, 09:15 Uhr", "30. November 2026"};
    // A copy gives every file the same later time, the oldest the latest.
    const QDate spaeter(2027, 2, 1);
    // The times lie on another day than the one in the file names, so they say nothing about when
    // the backups were made. They also run backwards, so sorting by file time would turn the order
    // round.
    QTest::newRow("Ordner kopiert") << QList<QDateTime>{QDateTime(spaeter, QTime(8, 0, 2)),
                                                        QDateTime(spaeter, QTime(8, 0, 1)),
                                                        QDateTime(spaeter, QTime(8, 0, 0))}
                                    << nachNummer;
    // Here the day does match the names, so comparing dates is not enough to spot the copy. Only
    // the order gives it away: the first backup has the latest time. Shown as times, all three
    // would read 20:00 and could not be told apart.
    QTest::newRow("am selben Tag kopiert")
        << QList<QDateTime>{QDateTime(tag, QTime(20, 0, 2)), QDateTime(tag, QTime(20, 0, 1)),
                            QDateTime(tag, QTime(20, 0, 0))}
        << nachNummer;
}

void TestDatensicherungen::mehrereEinesTages()
{
    QFETCH(QList<QDateTime>, zeiten);
    QFETCH(QStringList, texte);
    FensterUmgebung u;
    Sicherungen s(u);
    const QDate tag(2026, 12, 15);
    s.mit(1, QDate(2026, 11, 30));
    // A braced list is evaluated from left to right, so the names stand oldest first and match
    // "zeiten" by index. Each call adds a service, so each backup differs from the one before; the
    // totals are 2, 3 and 4.
    const QStringList namen = {s.mit(1, tag), s.mit(1, tag), s.mit(1, tag)};
    for (int i = 0; i < namen.size(); ++i) {
        QFile datei(namen.at(i));
        // setFileTime needs an open file. ReadWrite keeps the content, whereas WriteOnly alone
        // would empty the backup.
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QVERIFY(datei.setFileTime(zeiten.at(i), QFileDevice::FileModificationTime));
    }

    auto* seite = u.oeffne<DatensicherungenSeite>(Route::datensicherungen);
    QVERIFY(seite);
    QTRY_VERIFY(!seite->liestNoch());
    QTreeWidget* liste = seite->liste();
    QStringList gezeigt;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        gezeigt << liste->topLevelItem(i)->text(0);
    QCOMPARE(gezeigt, texte);
    // The newest of the day, with all three services, is the one chosen.
    QCOMPARE(liste->currentItem(), liste->topLevelItem(0));
    QCOMPARE(liste->topLevelItem(0)->text(2), QStringLiteral("4 Diensteinsätze"));
}

// "Abbruch" leaves everything as it was; "Wiederherstellen" puts the backup
// in place, keeps the former state as a backup and starts over on a fresh home screen.
void TestDatensicherungen::wiederherstellenNachRueckfrage()
{
    FensterUmgebung u;
    Sicherungen s(u);
    s.mit(2, QDate(2026, 12, 1));
    // These come after the backup, so the live database holds 5 services and the backup 2. The two
    // states can then be told apart by the count alone.
    u.dienste(s.benutzer, 3);
    const QByteArray vorher = lies(u.datenbankPfad());
    auto* seite = u.oeffne<DatensicherungenSeite>(Route::datensicherungen);
    QVERIFY(seite);
    QTRY_VERIFY(!seite->liestNoch());

    DialogAntwort abbruch;
    // The answer is set up before the click, since "gezeigt" is checked right after it without
    // waiting.
    abbruch.beim(QStringLiteral("abbruchButton"));
    seite->wiederherstellenButton()->click();
    QVERIFY(abbruch.gezeigt);
    QCOMPARE(abbruch.titel, QStringLiteral("Sicherung vom 1. Dezember 2026 wiederherstellen?"));
    QVERIFY(abbruch.text.contains(QStringLiteral("2 Diensteinsätze")));
    QVERIFY(abbruch.text.contains(
        QStringLiteral("Der jetzige Stand wird vorher als eigene Sicherung abgelegt.")));
    // Compares the live file byte for byte, and the folder must hold no extra copy either: the
    // former state may be put aside only after a yes.
    QCOMPARE(lies(u.datenbankPfad()), vorher);
    QCOMPARE(dateienIn(s.ordner), QStringList{QStringLiteral("tavikdienste-2026-12-01.db")});
    QCOMPARE(u.navigator.oberste(), seite);

    // Enter on the chosen row asks the same question.
    DialogAntwort ja;
    ja.beim(QStringLiteral("wiederherstellenButton"));
    QTest::keyClick(seite->liste(), Qt::Key_Return);
    QVERIFY(ja.gezeigt);
    // The restore finishes some time after the answer, so the test waits for the count to fall
    // from 5 to 2.
    QTRY_COMPARE(s.anzahl(), 2);
    // The copy of the former state carries today's date, not that of the restored backup.
    const QString heute = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString kopie =
        QDir(s.ordner).filePath(QStringLiteral("tavikdienste-%1-vor-Wiederherstellung.db").arg(heute));
    QCOMPARE(lies(kopie), vorher);
    QTRY_COMPARE(u.navigator.tiefe(), 1);
    QCOMPARE(u.navigator.oberste()->route(), Route::home);
    QVERIFY(u.meldung().startsWith(
        QStringLiteral("Die Sicherung vom 1. Dezember 2026 wurde wiederhergestellt.")));
    QVERIFY(u.meldung().contains(QFileInfo(kopie).fileName()));
    // The fresh home screen counts the restored services.
    auto* home = qobject_cast<AlleDiensteSeite*>(u.navigator.oberste());
    QVERIFY(home);
    QCOMPARE(home->anzahlDienste(), 2);
}

// A backup whose count is readable but whose pages are not sound: refused
// after the question, with a German message, the live file untouched.
void TestDatensicherungen::beschaedigteSicherungWirdAbgelehnt()
{
    FensterUmgebung u;
    Sicherungen s(u);
    {
        // The 400 rows of 200 characters make the file large enough to damage a page well behind
        // its start. The block ends the transaction and closes the connection before the backup is
        // taken.
        Database d = u.db();
        Transaction tx(d);
        for (int i = 0; i < 400; ++i)
            d.execute(QStringLiteral("INSERT INTO Gemeinde (name, sonstiges) VALUES (?, ?)"),
                      {QStringLiteral("Gemeinde %1").arg(i), QString(200, QLatin1Char('x'))});
        tx.commit();
    }
    const QString datei = s.mit(1, QDate(2026, 12, 14));
    QByteArray bytes = lies(datei);
    const int seite15 = 15 * 4096;
    // The damage covers bytes up to 15 * 4096 + 4096 = 65536, so the file has to be longer than
    // that; otherwise the loop would write past the end of the array.
    QVERIFY(bytes.size() > seite15 + 4096);
    // Starts at 100 so that the first bytes of the page, where SQLite keeps the page header, stay
    // as they are. The file keeps its length and its own header and still opens as a database.
    for (int i = 100; i < 4096; ++i)
        bytes[seite15 + i] = char(0x5a ^ i);
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    const QByteArray live = lies(u.datenbankPfad());

    auto* seite = u.oeffne<DatensicherungenSeite>(Route::datensicherungen);
    QVERIFY(seite);
    QTRY_VERIFY(!seite->liestNoch());
    // Without a readable count the button would be disabled and the refusal below would not be
    // reached. value(0) returns a default entry if the list is empty, so that case fails here
    // instead of reading out of range.
    QVERIFY2(seite->eintraege().value(0).dienste, "the damage must leave the count readable");
    DialogAntwort ja;
    ja.beim(QStringLiteral("wiederherstellenButton"));
    seite->wiederherstellenButton()->click();
    QVERIFY(ja.gezeigt);
    QTRY_VERIFY(
        u.meldung().startsWith(QStringLiteral("Die Sicherung vom 14. Dezember 2026 wurde nicht "
                                              "wiederhergestellt; die jetzigen Daten sind unverändert.")));
    QVERIFY(u.meldung().contains(QStringLiteral("ist beschädigt")));
    QCOMPARE(lies(u.datenbankPfad()), live);
    // A refused restore must not leave a "vor-Wiederherstellung" copy behind either.
    QCOMPARE(dateienIn(s.ordner), QStringList{QStringLiteral("tavikdienste-2026-12-14.db")});
    QCOMPARE(u.navigator.oberste(), seite);
}

// Works without Sicherungen, so no backup is made before the page opens. The hint then has to take
// the place of the list.
void TestDatensicherungen::leererOrdner()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<DatensicherungenSeite>(Route::datensicherungen);
    QVERIFY(seite);
    QTRY_VERIFY(!seite->liestNoch());
    QVERIFY(seite->leerText()->isVisibleTo(seite));
    QVERIFY(seite->leerText()->text().startsWith(QStringLiteral("Noch keine Datensicherung vorhanden.")));
    QVERIFY(!seite->liste()->isVisibleTo(seite));
    QVERIFY(!seite->wiederherstellenButton()->isEnabled());
    // Nothing happens on a click without a backup.
    seite->wiederherstellenButton()->click();
    QCOMPARE(u.navigator.oberste(), seite);
}

void TestDatensicherungen::ausDemStartMenue()
{
    FensterUmgebung u;
    auto* home = qobject_cast<AlleDiensteSeite*>(u.navigator.oberste());
    QVERIFY(home);
    home->startMenue()->oeffnen();
    // Emits the menu's signal directly instead of clicking an entry. This checks the way from the
    // choice to the page, and that the menu opened before is closed again.
    emit home->startMenue()->gewaehlt(HomeMenues::Datensicherungen);
    QCOMPARE(u.navigator.oberste()->route(), Route::datensicherungen);
    QVERIFY(!home->startMenue()->istOffen());
    u.navigator.oberste()->zurueck();
    QCOMPARE(u.navigator.oberste(), home);

    // The second way to the page, by Ctrl+B. It needs the home screen on top again, which the step
    // back has just ensured.
    QTest::keyClick(home, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(u.navigator.oberste()->route(), Route::datensicherungen);
}

// A named pipe under a backup's name, and a link to it: the screen answers
// at once and lists neither.
void TestDatensicherungen::pipesHaltenNichtAuf()
{
    FensterUmgebung u;
    Sicherungen s(u);
    s.mit(1, QDate(2026, 12, 1));
    const QString pipe = QDir(s.ordner).filePath(QStringLiteral("tavikdienste-2026-12-10.db"));
    // Opening a pipe for reading normally blocks until someone opens it for writing, and here
    // nobody does. A reader that simply opened every matching name would hang, and the wait below
    // would time out.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The link's target is the pipe, so the file type has to be judged through the link as well.
    QVERIFY(QFile::link(pipe, QDir(s.ordner).filePath(QStringLiteral("tavikdienste-2026-12-11.db"))));

    auto* seite = u.oeffne<DatensicherungenSeite>(Route::datensicherungen);
    QVERIFY(seite);
    QTRY_VERIFY(!seite->liestNoch());
    QCOMPARE(seite->liste()->topLevelItemCount(), 1);
    QCOMPARE(seite->liste()->topLevelItem(0)->text(0), QStringLiteral("1. Dezember 2026"));
}

void TestDatensicherungen::tausenderPunkte()
{
    FensterUmgebung u;
    Sicherungen s(u);
    {
        // One transaction for all 1234 rows spares a commit for each of them. It is committed and
        // the connection closed before the backup, which would otherwise lack the rows.
        Database d = u.db();
        Transaction tx(d);
        for (int i = 0; i < 1234; ++i)
            d.execute(
                QStringLiteral("INSERT INTO Dienste (benutzer_id, datum_von, datum_bis) VALUES (?, 0, 1)"),
                {s.benutzer});
        tx.commit();
    }
    // Adds no further service, so the count stays at 1234 and must appear with the German
    // thousands point.
    s.mit(0, QDate(2026, 12, 1));
    auto* seite = u.oeffne<DatensicherungenSeite>(Route::datensicherungen);
    QVERIFY(seite);
    QTRY_VERIFY(!seite->liestNoch());
    QCOMPARE(seite->liste()->topLevelItem(0)->text(2), QStringLiteral("1.234 Diensteinsätze"));
}

// "Jetzt sichern" saves the present state at once, and only when it is new.
void TestDatensicherungen::jetztSichern()
{
    FensterUmgebung u;
    Sicherungen s(u);
    u.dienste(s.benutzer, 2);
    auto* seite = u.oeffne<DatensicherungenSeite>(Route::datensicherungen);
    QTRY_VERIFY(!seite->liestNoch());
    QVERIFY(seite->jetztSichernButton()->isVisible());
    QVERIFY(seite->jetztSichernButton()->isEnabled());
    seite->jetztSichernButton()->click();
    // Two steps have to end: the saving itself and the reading of the list that follows it. Only
    // then do the message and the rows show the result.
    QTRY_VERIFY(!seite->sichertNoch() && !seite->liestNoch());
    const QString name =
        QStringLiteral("tavikdienste-%1.db").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(u.meldung(), QStringLiteral("Gesichert als „%1“.").arg(name));
    QCOMPARE(seite->liste()->topLevelItemCount(), 1);
    QCOMPARE(seite->liste()->topLevelItem(0)->text(2), QStringLiteral("2 Diensteinsätze"));

    // Nothing has changed since the first click, so this one must end with a message and leave the
    // single row as it is.
    seite->jetztSichernButton()->click();
    QTRY_VERIFY(!seite->sichertNoch() && !seite->liestNoch());
    QCOMPARE(u.meldung(),
             QStringLiteral("Keine neue Datensicherung nötig: die neueste hält schon den jetzigen Stand."));
    QCOMPARE(seite->liste()->topLevelItemCount(), 1);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestDatensicherungen)
#include "test_datensicherungen.moc"
