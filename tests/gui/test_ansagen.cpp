#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/message_bar.h"
#include "screens/dienste/alle_dienste_list.h"
#include "screens/home/diensteinsatz_formular.h"
#include "test_umgebung.h"
#include "zugang_griffe.h"

#include <QPointer>
#include <QPushButton>

// What a screen reader is told without asking: the events the desktop's bridge
// passes on, seen through the update handler in its place. Runs on an X server
// with the accessibility bus (support/mit_vorlesebus.sh); offscreen Qt sends
// no events at all.

namespace {

struct Ereignis {
    QAccessible::Event art;
    QPointer<QObject> quelle;
    QAccessible::Role rolle;
    QString name;
};

QList<Ereignis> g_ereignisse;

void merke(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ObjectShow)
        return;
    if (QAccessibleInterface* i = event->accessibleInterface())
        g_ereignisse.append({event->type(), event->object(), i->role(), i->text(QAccessible::Name)});
}

// The notifications a reader was told to speak since the last call.
QStringList gemeldet()
{
    QStringList namen;
    for (const Ereignis& e : std::as_const(g_ereignisse))
        if (e.rolle == QAccessible::Notification)
            namen.append(e.name);
    g_ereignisse.clear();
    return namen;
}

} // namespace

class TestAnsagen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void meldungenWerdenGesprochen();
    void pruefMeldungUnterDemFeldMitFokus();
    void seitenTitelBeimOeffnen();
};

void TestAnsagen::initTestCase()
{
    // The bridge turns on once it has reached the accessibility bus.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bus: run through mit_vorlesebus.sh",
                              10000);
    QAccessible::installUpdateHandler(merke);
}

void TestAnsagen::init()
{
    TestUmgebung::globaleZuruecksetzen();
    g_ereignisse.clear();
}

void TestAnsagen::meldungenWerdenGesprochen()
{
    FensterUmgebung u;
    fuelleFuerZugang(u);
    AlleDiensteSeite* seite = frischeHome(u);
    DiensteinsatzFormular* f = seite->formular();
    QAccessibleInterface* bar = zugang(u.navigator.messageBar());

    f->beginn()->setWert(QDateTime(QDate(2025, 4, 1), QTime(9, 0)));
    f->ende()->setWert(QDateTime(QDate(2025, 4, 1), QTime(10, 0)));
    gemeldet();
    QVERIFY(seite->speichern());
    QCOMPARE(gemeldet(), QStringList{QStringLiteral("Diensteinsatz wurde gespeichert")});
    QCOMPARE(bar->role(), QAccessible::Notification);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Diensteinsatz wurde gespeichert"));

    // A second service while the first message still shows is spoken anew.
    f->beginn()->setWert(QDateTime(QDate(2025, 4, 2), QTime(9, 0)));
    f->ende()->setWert(QDateTime(QDate(2025, 4, 2), QTime(10, 0)));
    QVERIFY(seite->speichern());
    QCOMPARE(gemeldet(), QStringList{QStringLiteral("Diensteinsatz wurde gespeichert")});

    // A failure is a notification too.
    u.db().execute(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON Dienste BEGIN SELECT RAISE(ABORT, "
                                  "'kein Platz'); END"));
    f->beginn()->setWert(QDateTime(QDate(2025, 4, 3), QTime(9, 0)));
    f->ende()->setWert(QDateTime(QDate(2025, 4, 3), QTime(10, 0)));
    QVERIFY(!seite->speichern());
    const QStringList fehler = gemeldet();
    QCOMPARE(fehler.size(), 1);
    QVERIFY2(fehler.first().startsWith(QStringLiteral("Der Diensteinsatz wurde nicht gespeichert.")),
             qPrintable(fehler.first()));

    // Hidden, the bar is no notification a reader would speak on its going.
    u.navigator.messageBar()->verbergen();
    QVERIFY(bar->role() != QAccessible::Notification);
    u.db().execute(QStringLiteral("DROP TRIGGER nein"));

    // Deleting from the list: the message and a button that says what it undoes.
    auto* liste = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    DialogAntwort antwort;
    antwort.beim(QStringLiteral("loeschenButton"));
    gemeldet();
    liste->loesche(0);
    QVERIFY(antwort.gezeigt);
    const QStringList geloescht = gemeldet();
    QCOMPARE(geloescht.size(), 1);
    auto* rueckgaengig = u.navigator.messageBar()->findChild<QPushButton*>(QStringLiteral("meldungsAktion"));
    QCOMPARE(rueckgaengig->text(), QStringLiteral("Rückgängig"));
    QCOMPARE(zugang(rueckgaengig)->text(QAccessible::Name),
             QStringLiteral("Rückgängig: Diensteinsatz wiederherstellen"));
}

void TestAnsagen::pruefMeldungUnterDemFeldMitFokus()
{
    FensterUmgebung u;
    fuelleFuerZugang(u);
    AlleDiensteSeite* seite = frischeHome(u);
    DatumZeitFeld* ende = seite->formular()->ende();
    ende->eingabe()->setFocus();
    QVERIFY(ende->eingabe()->hasFocus());
    gemeldet();

    ende->setFehler(QStringLiteral("Bitte Dienstende eingeben."));
    QCOMPARE(gemeldet(), QStringList{QStringLiteral("Bitte Dienstende eingeben.")});
    QCOMPARE(zugang(ende->eingabe())->text(QAccessible::Description),
             QStringLiteral("Bitte Dienstende eingeben."));
    // Another message in its place is spoken too; the same one again is not news.
    ende->setFehler(QStringLiteral("Das Dienstende liegt vor dem Dienstbeginn."));
    ende->setFehler(QStringLiteral("Das Dienstende liegt vor dem Dienstbeginn."));
    QCOMPARE(gemeldet(), QStringList{QStringLiteral("Das Dienstende liegt vor dem Dienstbeginn.")});
    ende->setFehler(QString());
    QVERIFY(gemeldet().isEmpty());
    // Without a message the input is described by its tool-tip again.
    QCOMPARE(zugang(ende->eingabe())->text(QAccessible::Description), ende->eingabe()->toolTip());
}

void TestAnsagen::seitenTitelBeimOeffnen()
{
    FensterUmgebung u;
    fuelleFuerZugang(u);
    frischeHome(u);
    for (const auto& [route, titel] :
         {std::pair{Route::benutzer, QStringLiteral("Benutzer verwalten")},
          std::pair{Route::entgelttabelle, QStringLiteral("Entgelt/Vergütung verwalten")}}) {
        g_ereignisse.clear();
        Seite* seite = u.navigator.push(route);
        QCoreApplication::processEvents();
        QWidget* rahmen = seite->parentWidget();
        bool gezeigt = false;
        for (const Ereignis& e : std::as_const(g_ereignisse))
            gezeigt = gezeigt || (e.art == QAccessible::ObjectShow && e.quelle == rahmen &&
                                  e.rolle == QAccessible::Pane && e.name == titel);
        QVERIFY2(gezeigt, qPrintable(titel));
        // The keyboard is inside the named screen, so a reader says where it is.
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus && rahmen->isAncestorOf(fokus));
        QAccessibleInterface* kopf = zugang(rahmen->findChild<QWidget*>(QStringLiteral("titelLabel")));
        QCOMPARE(kopf->role(), QAccessible::Heading);
        QCOMPARE(kopf->text(QAccessible::Name), titel);
        u.navigator.pop(seite);
    }
}

QTEST_MAIN(TestAnsagen)
#include "test_ansagen.moc"
