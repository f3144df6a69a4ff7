#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/id_auswahl.h"
#include "bausteine/message_bar.h"
#include "fake_platform.h"
#include "screens/dienste/alle_dienste_list.h"
#include "screens/dienste/dienst_edit_seite.h"
#include "screens/home/diensteinsatz_formular.h"
#include "shell/app_host.h"
#include "shell/fokus_zuerst.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"
#include "zugang_griffe.h"

#include <QFile>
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
    if (event->type() != QAccessible::ObjectShow && event->type() != QAccessible::Focus &&
        event->type() != QAccessible::TextCaretMoved && event->type() != QAccessible::TextInserted)
        return;
    QAccessibleInterface* i = event->accessibleInterface();
    if (!i)
        return;
    // A text told as inserted is what Orca speaks of it.
    const QString name = event->type() == QAccessible::TextInserted
                             ? static_cast<QAccessibleTextInsertEvent*>(event)->textInserted()
                             : i->text(QAccessible::Name);
    g_ereignisse.append({event->type(), event->object(), i->role(), name});
}

// The notifications a reader was told to speak since the last call.
QStringList gemeldet()
{
    QStringList namen;
    for (const Ereignis& e : std::as_const(g_ereignisse))
        if (e.art == QAccessible::ObjectShow && e.rolle == QAccessible::Notification)
            namen.append(e.name);
    g_ereignisse.clear();
    return namen;
}

bool fokusGemeldet()
{
    return std::any_of(g_ereignisse.cbegin(), g_ereignisse.cend(),
                       [](const Ereignis& e) { return e.art == QAccessible::Focus; });
}

// What a reader speaks last: a focus report speaks over what came before.
QString zuletztGesagt()
{
    for (auto e = g_ereignisse.crbegin(); e != g_ereignisse.crend(); ++e)
        if (e->art == QAccessible::Focus || e->rolle == QAccessible::Notification)
            return e->art == QAccessible::Focus ? QStringLiteral("(Fokus)") : e->name;
    return {};
}

} // namespace

class TestAnsagen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void meldungenWerdenGesprochen();
    void meldungNachDemFokusWechsel();
    void pruefMeldungUnterDemFeldMitFokus();
    void seitenTitelBeimOeffnen();
    void startSeiteAlsDialog();
    void neueSeiteMeldetNurDasFeldMitFokus();
    void auswahlSagtJedeAenderungPerTaste();
};

void TestAnsagen::initTestCase()
{
    // The bridge turns on once it has reached the accessibility bus.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bus: run through mit_vorlesebus.sh",
                              10000);
    QAccessible::installUpdateHandler(merke);
    // The program's own handler stands in front, as it does in the program.
    FokusZuerst::einrichten();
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
    // A reader keeps the role it first sees; the bar has not shown yet.
    QCOMPARE(bar->role(), QAccessible::Notification);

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

    u.navigator.messageBar()->verbergen();
    QCOMPARE(bar->role(), QAccessible::Notification);
}

// A message whose action also moves the keyboard is said again once the
// focus has been reported, so that the focus does not speak over it.
void TestAnsagen::meldungNachDemFokusWechsel()
{
    FensterUmgebung u;
    const ZugangsBestand b = fuelleFuerZugang(u);
    frischeHome(u);

    // The edit screen closes on saving; the list below takes the keyboard.
    auto* liste = u.oeffne<AlleDiensteList>(Route::alleDiensteListe);
    bearbeiteDienstNr = b.dienst;
    auto* bearbeiten = u.oeffne<DienstEditSeite>(Route::dienstBearbeiten);
    g_ereignisse.clear();
    bearbeiten->_updateRecord();
    QTRY_COMPARE(zuletztGesagt(), QStringLiteral("Dienst wurde geändert"));
    QVERIFY(fokusGemeldet());

    // The delete question goes; the window has the keyboard back only when
    // the window manager says so, after the message.
    DialogAntwort antwort;
    antwort.beim(QStringLiteral("loeschenButton"));
    liste->loesche(0);
    QVERIFY(antwort.gezeigt);
    const QString geloescht = u.meldung();
    QVERIFY(geloescht.contains(QStringLiteral("gelöscht")));
    g_ereignisse.clear();
    liste->window()->activateWindow();
    QTRY_COMPARE(zuletztGesagt(), geloescht);
    QVERIFY(fokusGemeldet());
    auto* rueckgaengig = u.navigator.messageBar()->findChild<QPushButton*>(QStringLiteral("meldungsAktion"));
    QCOMPARE(zugang(rueckgaengig)->text(QAccessible::Name),
             QStringLiteral("Rückgängig: Diensteinsatz wiederherstellen"));

    // The user's own next move is not the message's business.
    g_ereignisse.clear();
    QTest::keyClick(liste, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QVERIFY(gemeldet().isEmpty());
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

// The start page of a damaged file is read as a dialog, from its first
// button: the keyboard is there without a key pressed.
void TestAnsagen::startSeiteAlsDialog()
{
    FakePlatform platform;
    {
        QFile datei(platform.databasePath());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray(8192, 'x'));
    }
    g_ereignisse.clear();
    AppHost host;
    host.resize(800, 600);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QTRY_VERIFY(!host.startFehler().isEmpty());
    auto* knopf = host.findChild<QPushButton*>(QStringLiteral("datensicherungenButton"));
    QVERIFY(knopf);
    QTRY_VERIFY(std::any_of(g_ereignisse.cbegin(), g_ereignisse.cend(), [knopf](const Ereignis& e) {
        return e.art == QAccessible::Focus && e.quelle == knopf;
    }));
    QAccessibleInterface* dialog = zugang(knopf)->parent();
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Tavik-Dienste kann nicht starten"));
    QVERIFY(dialog->text(QAccessible::Description).contains(QStringLiteral("ist beschädigt")));
}

// A form fills its fields before it shows; Orca took the caret reports of
// those fields for the focus and then kept silent about the first field.
void TestAnsagen::neueSeiteMeldetNurDasFeldMitFokus()
{
    FensterUmgebung u;
    fuelleFuerZugang(u);
    frischeHome(u);
    g_ereignisse.clear();
    Seite* seite = u.navigator.push(Route::gemeindeHinzufuegen);
    QCoreApplication::processEvents();
    QWidget* name = QApplication::focusWidget();
    QVERIFY(name && seite->isAncestorOf(name));
    bool fokusGemeldet = false;
    for (const Ereignis& e : std::as_const(g_ereignisse)) {
        if (e.art == QAccessible::TextCaretMoved)
            QVERIFY2(e.quelle == name, qPrintable(e.name));
        fokusGemeldet = fokusGemeldet || (e.art == QAccessible::Focus && e.quelle == name);
    }
    QVERIFY(fokusGemeldet);
}

// A drop-down with the keyboard tells each new entry, chosen by an arrow or
// offered by a search; one changed by the program, without the keyboard,
// tells nothing.
void TestAnsagen::auswahlSagtJedeAenderungPerTaste()
{
    FensterUmgebung u;
    fuelleFuerZugang(u);
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    AlleDiensteSeite* seite = frischeHome(u);
    IdAuswahl* entgelt = seite->formular()->entgelt();
    const auto gesagt = [entgelt] {
        QStringList texte;
        for (const Ereignis& e : std::as_const(g_ereignisse))
            if (e.art == QAccessible::TextInserted && e.quelle == entgelt)
                texte << e.name;
        g_ereignisse.clear();
        return texte;
    };
    QAccessibleInterface* box = zugang(entgelt);
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("D | Trauung mehr als 45 Min."));
    QCOMPARE(box->textInterface()->text(0, -1), QStringLiteral("D | Trauung mehr als 45 Min."));

    QVERIFY(!entgelt->hasFocus());
    g_ereignisse.clear();
    entgelt->setCurrentIndex(entgelt->findText(QStringLiteral("A | Hauptgottesdienst")));
    QVERIFY(gesagt().isEmpty());
    u.navigator.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(u.navigator.window()));
    entgelt->setFocus();
    QTest::keyClick(entgelt, Qt::Key_Up);
    QCOMPARE(gesagt(), QStringList{QStringLiteral("D | Trauung mehr als 45 Min.")});
    QTest::keyClicks(entgelt, QStringLiteral("haupt"));
    QCOMPARE(gesagt().last(), QStringLiteral("A | Hauptgottesdienst, 1 Treffer"));
    QTest::keyClick(entgelt, Qt::Key_Return);
    QCOMPARE(gesagt(), QStringList{QStringLiteral("A | Hauptgottesdienst")});
    // The whole entry is selected, so that a reader speaks it when it comes.
    int von = -1, bis = -1;
    box->textInterface()->selection(0, &von, &bis);
    QCOMPARE(std::pair(von, bis), std::pair(0, int(QStringLiteral("A | Hauptgottesdienst").size())));
}

QTEST_MAIN(TestAnsagen)
#include "test_ansagen.moc"
