/*
 * Tests the frame around the screens: the start, the stack of screens, the message bar, the delete
 * question and the switch between light and dark. The start tests set up a FakePlatform, create an
 * AppHost and wait until it reports success or an error text. The navigation tests do without the
 * host and push routes onto a Navigator themselves, using the route table that initTestCase
 * installs. A modal dialog blocks its caller, so its answer is queued before the call that opens
 * it. The theme tests change the palette of the whole application and return it to light when
 * done.
 */
#include "bausteine/message_bar.h"
#include "datenbank/database.h"
#include "dialoge/ja_nein_dialog.h"
#include "fake_platform.h"
#include "screens/routen_tabelle.h"
#include "shell/app_host.h"
#include "shell/color_scheme_reader.h"
#include "shell/my_app.h"
#include "shell/navigator.h"
#include "shell/route_namen.h"
#include "shell/seite.h"
#include "shell/theme.h"
#include "shell/theme_controller.h"
#include "shell/title_bar.h"
#include "vars_und_consts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>
#include <QtTest>

namespace {

// Answers the next modal dialog once it is shown.
void answerNextDialog(std::function<void(QDialog*)> answer)
{
    // The dialog runs its own event loop inside the call that opens it, and that loop fires this
    // timer. The answer is captured by value because this function has returned long before then.
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        answer(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
    });
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test; the table stays installed for all of them.
    void initTestCase() { RoutenTabelle::installieren(); }
    void startCreatesDatabaseThenShowsHome();
    void secondStartKeepsRows();
    void failedStartExplainsInsteadOfCrashing();
    void routesStackAndTellTheScreenBelow();
    void messageShowsOnlyForTheScreenOnTop();
    void deleteDialogAnswers_data();
    void deleteDialogAnswers();
    void deleteDialogShowsTitleButtonsAndLineBreaks();
    void portalValueMapsToTheme_data();
    void portalValueMapsToTheme();
    void themeSwitchBlendsIn200ms();
    void openScreensFollowAThemeSwitch();
};

void TestShell::startCreatesDatabaseThenShowsHome()
{
    FakePlatform platform;
    AppHost host;
    // The spy can only be attached to a finished host, so the start has to run from the event
    // loop. A signal sent by the constructor would be missed and the wait would time out.
    QSignalSpy started(&host, &AppHost::gestartet);
    QVERIFY(started.wait(5000));
    QVERIFY(QFile::exists(platform.databasePath()));
    // Counts what SQLite itself lists as tables, so a change to the schema that adds or drops one
    // has to change this number too.
    QCOMPARE(Database::open(platform.databasePath())
                 .query("SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'table'")
                 .value(0)["n"]
                 .toInt(),
             7);
    QVERIFY(host.navigator());
    QCOMPARE(host.navigator()->tiefe(), 1);
    QCOMPARE(host.navigator()->oberste()->route(), Route::home);
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    // Standard controls speak German.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    // The ampersand only marks the mnemonic key and is removed before comparing.
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Abbrechen"));
}

void TestShell::secondStartKeepsRows()
{
    FakePlatform platform;
    // Schema and row exist before the host does, so the start has to accept the existing file;
    // creating it anew would lose the row.
    platform.createSchema();
    Database::open(platform.databasePath()).execute("INSERT INTO Gemeinde (name) VALUES (?)", {"St. Anna"});
    AppHost host;
    QSignalSpy started(&host, &AppHost::gestartet);
    QVERIFY(started.wait(5000));
    QCOMPARE(
        Database::open(platform.databasePath()).query("SELECT name FROM Gemeinde").value(0)["name"].toText(),
        QStringLiteral("St. Anna"));
}

void TestShell::failedStartExplainsInsteadOfCrashing()
{
    FakePlatform platform;
    // A folder where the database file should be: never handed to SQLite.
    QDir().mkpath(platform.databasePath());
    AppHost host;
    // There is no success signal to wait for here, so the error text is polled. After a failed
    // start the navigator stays null.
    QTRY_VERIFY(!host.startFehler().isEmpty());
    QVERIFY(!host.navigator());
    // The folder's path stands between the two fragments and is left out, as it depends on the
    // FakePlatform.
    QVERIFY2(host.startFehler().contains(QStringLiteral("„tavikdienste.db“ im Ordner")) &&
                 host.startFehler().contains(QStringLiteral("ist keine Datei, sondern ein Ordner")),
             qPrintable(host.startFehler()));
}

void TestShell::routesStackAndTellTheScreenBelow()
{
    // Declared before the navigator and so destroyed after it: the platform outlives the screens.
    FakePlatform platform;
    Navigator navigator;
    navigator.resize(800, 600);
    // An unknown route gives null and must leave nothing on the stack; the depth of 2 after two
    // good pushes confirms it.
    QVERIFY(!navigator.push(QStringLiteral("/gibt_es_nicht")));
    Seite* home = navigator.push(Route::home);
    QVERIFY(home);
    navigator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&navigator));

    // Connected only after the home screen was pushed, so an entry means that home came back to
    // the top, not that it first appeared.
    QStringList closedRoutes;
    // The home screen is told through its virtual hook; watch it via the stack's signal instead.
    connect(&navigator, &Navigator::obersteSeiteGeaendert, this, [&](Seite* top) {
        if (top == home)
            closedRoutes << QStringLiteral("zurück");
    });

    Seite* about = home->oeffneRoute(Route::ueberMich);
    QVERIFY(about);
    QCOMPARE(navigator.tiefe(), 2);
    QCOMPARE(navigator.oberste(), about);
    QVERIFY(!home->istObersteSeite());

    // Every opening creates a fresh screen.
    auto* back = about->parentWidget()->findChild<QToolButton*>(QStringLiteral("zurueckButton"));
    QVERIFY(back && back->isVisible());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(navigator.tiefe(), 1);
    QCOMPARE(closedRoutes, QStringList{QStringLiteral("zurück")});

    Seite* again = home->oeffneRoute(Route::ueberMich);
    QVERIFY(again && again != about);
    QTest::keyClick(again, Qt::Key_Escape);
    QCOMPARE(navigator.tiefe(), 1);

    // The home screen has no way back.
    home->schliessen();
    // Closing the last screen has no effect; the stack never becomes empty this way.
    QCOMPARE(navigator.tiefe(), 1);
    auto* homeBack = home->parentWidget()->findChild<QToolButton*>(QStringLiteral("zurueckButton"));
    // The home screen may have no such button or keep it hidden; both are accepted.
    QVERIFY(!homeBack || !homeBack->isVisible());
}

void TestShell::messageShowsOnlyForTheScreenOnTop()
{
    FakePlatform platform;
    Navigator navigator;
    navigator.resize(800, 600);
    Seite* home = navigator.push(Route::home);
    navigator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&navigator));

    // The QPointer turns null when the screen is deleted, which is what the wait further down
    // looks for.
    QPointer<Seite> about = home->oeffneRoute(Route::ueberMich);
    home->_showSnackBar(QStringLiteral("verdeckt"));
    // A message from a covered screen is dropped, not kept for later: the bar is still empty when
    // home is on top again.
    QCOMPARE(navigator.messageBar()->text(), QString());

    about->_showSnackBar(QStringLiteral("Diensteinsatz wurde gespeichert"));
    QCOMPARE(navigator.messageBar()->text(), QStringLiteral("Diensteinsatz wurde gespeichert"));
    QVERIFY(navigator.messageBar()->geometry().bottom() <= navigator.height());

    // Closing does not delete at once. Nothing that runs the event loop may come between
    // schliessen and the late message, or this pointer would dangle.
    Seite* closed = about;
    about->schliessen();
    closed->_showSnackBar(QStringLiteral("zu spät")); // still alive until the event loop deletes it
    QCOMPARE(navigator.messageBar()->text(), QString());
    QTRY_VERIFY(!about);

    home->_showSnackBar(QStringLiteral("wieder oben"));
    QCOMPARE(navigator.messageBar()->text(), QStringLiteral("wieder oben"));
    // The limit follows the bar's own display time with two seconds to spare, instead of the fixed
    // default of QTRY_VERIFY.
    QTRY_VERIFY_WITH_TIMEOUT(navigator.messageBar()->isHidden(), MessageBar::anzeigeDauerMs + 2000);
}

void TestShell::deleteDialogAnswers_data()
{
    // Holds either the object name of a button to click or one of the words escape, close and
    // enter.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("expected");
    QTest::newRow("Löschen") << "loeschenButton" << true;
    QTest::newRow("Abbruch") << "abbruchButton" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("Fenster schließen") << "close" << false;
    QTest::newRow("Enter löscht nicht") << "enter" << false;
}

void TestShell::deleteDialogAnswers()
{
    QFETCH(QString, how);
    QFETCH(bool, expected);
    QWidget parent;
    parent.show();
    answerNextDialog([how](QDialog* dialog) {
        if (how == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            dialog->close();
        else if (how == QLatin1String("enter")) {
            // Return may close the dialog or do nothing. If it is still open it is rejected by
            // hand, since the blocking call would otherwise not return; the result must be false
            // either way.
            QTest::keyClick(dialog, Qt::Key_Return);
            if (dialog->isVisible())
                dialog->reject();
        } else
            QTest::mouseClick(dialog->findChild<QPushButton*>(how), Qt::LeftButton);
    });
    QCOMPARE(loeschenJaNeinDialog(&parent, QStringLiteral("Titel"), QStringLiteral("Text")), expected);
}

void TestShell::deleteDialogShowsTitleButtonsAndLineBreaks()
{
    QWidget parent;
    parent.show();
    // The line breaks and the character outside the basic plane must reach the label unchanged.
    const QString content =
        QStringLiteral("Hinweis: Dem Benutzer\nMaxi\n sind keine Diensteinsätze zugeordnet.😎\n\nEnde");
    answerNextDialog([content](QDialog* dialog) {
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("dialogInhalt"))->text(), content);
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("dialogTitel"))->text(),
                 QStringLiteral("Soll der Benutzer\nMaxi\ngelöscht werden?"));
        QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        // findChildren knows nothing of the layout, so the buttons are sorted by x; index 0 is
        // then the left one, "Abbruch".
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->text(), QStringLiteral("Abbruch"));
        QCOMPARE(buttons[1]->text(), QStringLiteral("Löschen"));
        // Ends the modal call below. Its result is ignored there, as only the dialog's contents
        // matter.
        dialog->reject();
    });
    loeschenJaNeinDialog(&parent, QStringLiteral("Soll der Benutzer\nMaxi\ngelöscht werden?"), content);
}

void TestShell::portalValueMapsToTheme_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<bool>("dark");
    QTest::newRow("keine Vorliebe") << 0u << false;
    QTest::newRow("dunkel") << 1u << true;
    QTest::newRow("hell") << 2u << false;
    // A value with no meaning of its own has to fall back to light: of the four rows only 1 gives
    // dark.
    QTest::newRow("unbekannt") << 7u << false;
}

void TestShell::portalValueMapsToTheme()
{
    QFETCH(uint, value);
    QFETCH(bool, dark);
    // A static call, so the mapping is checked without asking the desktop for its setting.
    QCOMPARE(ColorSchemeReader::bedeutetDunkel(value), dark);
}

void TestShell::themeSwitchBlendsIn200ms()
{
    MyApp::einrichten();
    ThemeController* theme = MyApp::themeController();
    QVERIFY(theme);
    // Sets light without a blend, so that the test starts from a known palette whatever ran
    // before.
    theme->setzeSofort(false);
    const QColor hell = Theme::hell().color(QPalette::Window);
    const QColor dunkel = Theme::dunkel().color(QPalette::Window);
    QCOMPARE(QApplication::palette().color(QPalette::Window), hell);

    QSignalSpy switched(theme, &ThemeController::themeGewechselt);
    theme->wechsle(true);
    // A blend over 200 ms, not a jump: nothing has switched yet.
    auto* blende = theme->findChild<QVariantAnimation*>();
    QVERIFY(blende);
    QCOMPARE(blende->duration(), ThemeController::uebergangMs);
    QCOMPARE(blende->state(), QAbstractAnimation::Running);
    QCOMPARE(switched.count(), 0);
    // Halfway through, set by hand so that a busy machine cannot skip it, the
    // window colour lies strictly between the two themes; later, darker.
    blende->setCurrentTime(ThemeController::uebergangMs / 2);
    const QColor mitte = QApplication::palette().color(QPalette::Window);
    // Only the order of lightness is checked, not exact colours, which leaves the curve of the
    // blend free.
    QVERIFY(mitte.lightness() < hell.lightness() && mitte.lightness() > dunkel.lightness());
    // With 200 ms this is 150, after 100 for the middle.
    blende->setCurrentTime(ThemeController::uebergangMs * 3 / 4);
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < mitte.lightness());
    QCOMPARE(switched.count(), 0);

    // setCurrentTime moved the animation without stopping it, so it runs out by itself and the
    // signal comes at its end.
    QVERIFY(switched.wait(2000));
    QCOMPARE(switched.last().first().toBool(), true);
    // At the end the palette must match the dark theme exactly, not just come close to it.
    QCOMPARE(QApplication::palette().color(QPalette::Window), dunkel);
    QVERIFY(theme->istDunkel());
    theme->setzeSofort(false);
}

void TestShell::openScreensFollowAThemeSwitch()
{
    FakePlatform platform;
    MyApp::einrichten();
    MyApp::themeController()->setzeSofort(false);
    Navigator navigator;
    navigator.resize(600, 400);
    navigator.push(Route::home);
    // The home screen draws a banner of its own; the shared title bar shows above the others.
    Seite* about = navigator.push(Route::ueberMich);
    navigator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&navigator));
    auto* bar = about->parentWidget()->findChild<TitleBar*>(QStringLiteral("titleBar"));
    QVERIFY(bar);
    // The exact colour is compared below, so this point, centred and two pixels under the top
    // edge, has to show bare background.
    const QPoint inside(bar->width() / 2, 2);
    QCOMPARE(bar->grab().toImage().pixelColor(inside), Theme::hell().color(QPalette::Button));

    MyApp::themeController()->setzeSofort(true);
    // The palette reaches open widgets through posted events.
    QTRY_COMPARE(bar->grab().toImage().pixelColor(inside), Theme::dunkel().color(QPalette::Button));
    MyApp::themeController()->setzeSofort(false);
}

// One QApplication serves all tests in this program, so the palette and the theme controller carry
// over from one test to the next.
QTEST_MAIN(TestShell)
#include "test_shell.moc"
