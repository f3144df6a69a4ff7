/*
 * Drives a real navigator over a small table of made-up routes and checks how it stacks screens,
 * leaves them and reports on their behalf. Before each test the routes are set and a new navigator
 * is shown with "/" at the bottom. The tests then push and pop screens and look at three places:
 * the stack, the shared message bar and what the probe screens recorded. The chosen user and the
 * DatenMelder are shared by the whole program, so a test that changes the user puts it back.
 */
#include "bausteine/message_bar.h"
#include "daten/daten_melder.h"
#include "dialoge/frage_dialog.h"
#include "fehler/fehler.h"
#include "shell/navigator.h"
#include "shell/routen_register.h"
#include "shell/seite.h"
#include "shell/title_bar.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// A screen that records what the navigator tells it.
class ProbeSeite : public Seite {
    Q_OBJECT
public:
    // One entry per call, so the length of the list shows how often the screen was told and each
    // entry which kinds were named.
    QList<Datenarten> neuGeladen;
    // While this is true the screen refuses to be left, which also blocks ending the program.
    bool bleiben = false;
    // Pixels at the bottom right that a floating button would take up; the message bar has to keep
    // clear of them. 0 means there is no such button.
    int breiteUntenRechts = 0;

    bool darfVerlassen() override { return !bleiben; }
    void ladeVeraltete(Datenarten veraltet) override { neuGeladen << veraltet; }
    int rechtsUntenFrei() const override { return breiteUntenRechts; }
};

} // namespace

class TestNavigator : public QObject {
    Q_OBJECT

private slots:
    void init();
    void replacingTheBaseDropsEveryScreen();
    void titleBarCarriesTheScreensActions();
    void aCoveredScreenReloadsWhatChangedOnceShownAgain();
    void aScreenMayRefuseToBeLeft();
    void failuresShowTheirKindWithTheDetailBehind();
    void aMessageMayOfferOneAction();
    void theMessageLeavesTheFloatingButtonUncovered();
    void aQuestionTakesTheKeysBeforeTheSystemActivatesIt();

private:
    // Replaced at the start of the next test and not at the end of the current one, so a test that
    // stops at a failed check is cleaned up as well.
    Navigator* navigator = nullptr;
};

void TestNavigator::init()
{
    // On the first run the pointer is null, and deleting null does nothing.
    delete navigator;
    // All these routes build a ProbeSeite, which is what makes the static_casts in the tests
    // valid. The table has to be in place before the first push.
    RoutenRegister::setzeTabelle({
        {QStringLiteral("/"), QString(), [] { return new ProbeSeite; }},
        {QStringLiteral("/a"), QStringLiteral("Seite A"), [] { return new ProbeSeite; }},
        {QStringLiteral("/b"), QStringLiteral("Seite B"), [] { return new ProbeSeite; }},
        {QStringLiteral("/mit_knopf"), QStringLiteral("Mit Knopf"),
         [] {
             auto* seite = new ProbeSeite;
             seite->breiteUntenRechts = 80;
             return seite;
         }},
        {QStringLiteral("/mit_aktion"), QStringLiteral("Mit Aktion"),
         [] {
             auto* seite = new ProbeSeite;
             auto* knopf = new QToolButton;
             knopf->setObjectName(QStringLiteral("infoAktion"));
             // The button is added before the navigator knows the screen, so the title bar has to
             // take over actions that already exist.
             seite->fuegeTitelAktionHinzu(knopf);
             return seite;
         }},
    });
    navigator = new Navigator;
    navigator->resize(800, 600);
    navigator->push(QStringLiteral("/"));
    navigator->show();
}

void TestNavigator::replacingTheBaseDropsEveryScreen()
{
    // A QPointer turns null once its object is deleted. That way the test can see the old screens
    // go without touching freed memory.
    QPointer<Seite> alteBasis = navigator->oberste();
    QPointer<Seite> a = navigator->push(QStringLiteral("/a"));
    Seite* neu = navigator->ersetzeBasis(QStringLiteral("/b"));
    QVERIFY(neu);
    QCOMPARE(navigator->tiefe(), 1);
    QCOMPARE(navigator->oberste(), neu);
    // The screens may be deleted only when the event loop runs again, so the check is repeated
    // until both are gone.
    QTRY_VERIFY(!alteBasis && !a);
    // The new bottom screen has no way back.
    auto* zurueck = neu->parentWidget()->findChild<QToolButton*>(QStringLiteral("zurueckButton"));
    QVERIFY(zurueck && !zurueck->isVisible());
    // An unknown route gives null and leaves the stack as it was.
    QVERIFY(!navigator->ersetzeBasis(QStringLiteral("/gibt_es_nicht")));
    QCOMPARE(navigator->oberste(), neu);
}

void TestNavigator::titleBarCarriesTheScreensActions()
{
    Seite* seite = navigator->push(QStringLiteral("/mit_aktion"));
    auto* leiste = seite->parentWidget()->findChild<TitleBar*>();
    QVERIFY(leiste);
    // The search starts at the title bar, not at the screen, so it finds the button only if it was
    // really moved there.
    auto* aktion = leiste->findChild<QToolButton*>(QStringLiteral("infoAktion"));
    QVERIFY(aktion);
    QVERIFY(aktion->isVisible());
    QCOMPARE(leiste->titel(), QStringLiteral("Mit Aktion"));
}

void TestNavigator::aCoveredScreenReloadsWhatChangedOnceShownAgain()
{
    auto* basis = static_cast<ProbeSeite*>(navigator->oberste());
    // The screen names the kinds of data it shows. With user 1 chosen, a change to the services of
    // user 2 does not concern it.
    basis->zeigtDaten(Datenart::Benutzer | Datenart::Dienste);
    gewaehlteBenutzerNr = 1;
    DatenMelder& melder = DatenMelder::instanz();
    // Covers the bottom screen, makes the given changes and uncovers it again. The reload is
    // expected in pop(), so each check comes after this call.
    const auto offenUndZu = [this](const std::function<void()>& dazwischen) {
        Seite* a = navigator->push(QStringLiteral("/a"));
        dazwischen();
        navigator->pop(a);
    };

    // Kinds it does not show, another user's services, and nothing at all.
    offenUndZu([&] {
        melder.melde(Datenart::Gemeinden);
        melder.melde(Datenart::Dienste, 2);
    });
    offenUndZu([] {});
    QVERIFY(basis->neuGeladen.isEmpty());

    // Several changes, one reload of each kind; services of any user count.
    offenUndZu([&] {
        melder.melde(Datenart::Benutzer);
        melder.melde(Datenart::Benutzer);
        melder.melde(Datenart::Dienste);
    });
    // Three reports while covered become a single call with both kinds combined. Services reported
    // without a user number concern whichever user is chosen.
    QCOMPARE(basis->neuGeladen, QList<Datenarten>({Datenart::Benutzer | Datenart::Dienste}));

    // What it writes while on top it reloads itself.
    basis->neuGeladen.clear();
    melder.melde(Datenart::Benutzer);
    offenUndZu([] {});
    QVERIFY(basis->neuGeladen.isEmpty());

    // Two screens above it: told once, when it is on top again.
    Seite* a = navigator->push(QStringLiteral("/a"));
    navigator->push(QStringLiteral("/b"));
    melder.allesGeaendert();
    // Popping the lower of the two screens also removes "/b" above it. Although everything was
    // reported as changed, the bottom screen is told only of the two kinds it shows.
    navigator->pop(a);
    QCOMPARE(basis->neuGeladen, QList<Datenarten>({Datenart::Benutzer | Datenart::Dienste}));
    gewaehlteBenutzerNr.reset();
}

void TestNavigator::aScreenMayRefuseToBeLeft()
{
    auto* a = static_cast<ProbeSeite*>(navigator->push(QStringLiteral("/a")));
    auto* zurueck = a->parentWidget()->findChild<QToolButton*>(QStringLiteral("zurueckButton"));
    QVERIFY(zurueck);
    a->bleiben = true;
    zurueck->click();
    QCOMPARE(navigator->oberste(), a);
    // Ending the program asks the same question as the back button, so one refusal holds for both.
    QVERIFY(!navigator->darfBeenden());
    a->bleiben = false;
    QVERIFY(navigator->darfBeenden());
    zurueck->click();
    // The screen may be deleted by now, so its address is only compared and not followed.
    QVERIFY(navigator->oberste() != a);
}

void TestNavigator::failuresShowTheirKindWithTheDetailBehind()
{
    Seite* basis = navigator->oberste();
    Seite* a = navigator->push(QStringLiteral("/a"));
    const Fehler belegt(Fehler::Art::Belegt, QString(), QStringLiteral("database is locked"));
    a->zeigeFehler(QStringLiteral("Speichern fehlgeschlagen."), belegt);
    // The bar shows what failed and, on a second line, the sentence for the kind of failure. The
    // database's own wording appears only in the detail.
    QCOMPARE(navigator->messageBar()->text(),
             QStringLiteral("Speichern fehlgeschlagen.\n") + Fehler::satz(Fehler::Art::Belegt));
    QVERIFY(navigator->messageBar()->detail().contains(QStringLiteral("database is locked")));
    QVERIFY(!navigator->messageBar()->text().contains(QStringLiteral("locked")));

    // Only the screen on top reports.
    navigator->messageBar()->verbergen();
    basis->zeigeFehler(QStringLiteral("Laden fehlgeschlagen."), belegt);
    // A short wait gives a message that arrives late the chance to appear; without it the check
    // could pass too early.
    QTest::qWait(20);
    QCOMPARE(navigator->messageBar()->text(), QString());
}

void TestNavigator::aMessageMayOfferOneAction()
{
    Seite* basis = navigator->oberste();
    int ausgeloest = 0;
    basis->_showSnackBar(QStringLiteral("Gelöscht."),
                         MeldungsAktion{QStringLiteral("Rückgängig"), [&] { ++ausgeloest; }});
    QCOMPARE(navigator->messageBar()->aktionsText(), QStringLiteral("Rückgängig"));
    auto* knopf = navigator->messageBar()->findChild<QPushButton*>(QStringLiteral("meldungsAktion"));
    QVERIFY(knopf && knopf->isVisible());
    knopf->click();
    QCOMPARE(ausgeloest, 1);
    // Using the action also takes the message away, so it cannot be triggered twice.
    QCOMPARE(navigator->messageBar()->text(), QString());

    // A later plain message offers nothing.
    basis->_showSnackBar(QStringLiteral("Gespeichert."));
    QCOMPARE(navigator->messageBar()->aktionsText(), QString());
}

void TestNavigator::theMessageLeavesTheFloatingButtonUncovered()
{
    Seite* seite = navigator->push(QStringLiteral("/mit_knopf"));
    navigator->resize(420, 500);
    QTest::qWait(10);
    seite->_showSnackBar(
        QStringLiteral("Eine recht lange Meldung, die auf einem schmalen Fenster umbricht."));
    const QRect balken = navigator->messageBar()->geometry();
    // In a window 420 wide with 80 kept free, the bar must end before 340.
    QVERIFY2(balken.right() < navigator->width() - 80, qPrintable(QString::number(balken.right())));
    QVERIFY(balken.left() >= 0);

    // A screen without such a button gets the bar centred again.
    navigator->pop(seite);
    navigator->oberste()->_showSnackBar(QStringLiteral("Kurz."));
    const QRect mitte = navigator->messageBar()->geometry();
    // Compares the margins left and right. QRect::right() is one less than left plus width: a bar
    // 100 wide in a window of 420 has left 160 and right 259, so the margins read 160 and 161. The
    // tolerance of 2 allows for that and for rounding.
    QVERIFY(qAbs(mitte.left() - (navigator->width() - mitte.right())) <= 2);
}

void TestNavigator::aQuestionTakesTheKeysBeforeTheSystemActivatesIt()
{
    // Windows (and Wine) activate a new window a moment after it shows; until
    // then Qt matches keys against the window beneath. Escape meant for the
    // question must not leave the screen the question belongs to.
    QPointer<Seite> seite = navigator->push(QStringLiteral("/a"));
    navigator->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(navigator));
    DialogAntwort antwort;
    // Makes the window beneath active again while the question is open, which recreates the moment
    // described above on any system.
    antwort.vorher = [this](QDialog*) { QApplication::setActiveWindow(navigator); };
    // The answer has to be prepared before the question is asked, because frageDialog() returns
    // only once it has been answered.
    antwort.beim(QStringLiteral("escape"));
    const bool ja = frageDialog(
        seite, QStringLiteral("frage"), QStringLiteral("Wirklich?"), QString(),
        {QStringLiteral("Nein"), QStringLiteral("nein"), QStringLiteral("Ja"), QStringLiteral("ja")});
    // Proves that the question really appeared; a dialog that never opened could give the same
    // "no".
    QVERIFY(antwort.gezeigt);
    QVERIFY(!ja);
    QVERIFY(seite);
    QCOMPARE(navigator->oberste(), seite.data());
}

QTEST_MAIN(TestNavigator)
#include "test_navigator.moc"
