/*
 * Drives the user list screen in a window and compares what it shows with the rows in the
 * database. Each test builds its own FensterUmgebung, writes rows through it, opens the screen by
 * its route and then works on the cards it finds there. Rows go in before the screen is opened, or
 * before something that makes the list load again, because the cards show the state of the last
 * load. A dialog is answered by a DialogAntwort that has to be armed before the click or key that
 * opens it. The shared globals gewaehlteBenutzerNr, bearbeiteBenutzerNr and bearbeitePruefung are
 * set and read back to check what the list does with them.
 */
#include "bausteine/runder_add_button.h"
#include "bausteine/stammdaten_karte.h"
#include "screens/benutzer/benutzer_add_seite.h"
#include "screens/benutzer/benutzer_seite.h"
#include "shell/route_namen.h"
#include "stammdaten_griffe.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QCheckBox>
#include <QToolButton>
#include <QtTest>

namespace {

} // namespace

class TestBenutzerListe : public QObject {
    Q_OBJECT

private slots:
    void leereListeHatNurDenAddButton();
    void kartenZeigenNummerNameStrasseOrt();
    void bestaetigtesLoeschenEntferntBenutzerMitDiensten();
    void formulareBekommenIhreGlobalsUndDieListeLaedtNeu();
    void allesMitDerTastatur();
    void ladefehlerWirdGemeldet();
};

void TestBenutzerListe::leereListeHatNurDenAddButton()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<BenutzerSeite>(Route::benutzer);
    QVERIFY(seite);
    QCOMPARE(seite->titel(), QStringLiteral("Benutzer verwalten"));
    QVERIFY(karten(seite).isEmpty());
    auto* add = seite->findChild<RunderAddButton*>(QStringLiteral("addButton"));
    QVERIFY(add && add->isVisible());
    // Without a card the add button has to take the focus itself, or the keyboard would have no
    // starting point.
    QVERIFY(add->hasFocus());
    QCOMPARE(add->accessibleName(), QStringLiteral("Hinzufügen"));
    // Floating in the lower right corner, inside the screen.
    QVERIFY(seite->rect().contains(add->geometry()));
    // Only nearness to the corner is checked: 100 pixels of slack let the margin change without
    // breaking the test.
    QVERIFY(add->geometry().right() > seite->width() - 100);
    QVERIFY(add->geometry().bottom() > seite->height() - 100);
}

// The order of the inserts matters: the cards are compared by position, and the nameless row is
// expected to get number 3 as the third insert into a fresh table.
void TestBenutzerListe::kartenZeigenNummerNameStrasseOrt()
{
    FensterUmgebung u;
    const qint64 maxi =
        u.benutzer(QStringLiteral("Maxi"), QStringLiteral("Kirchweg 3"), QStringLiteral("12345 Lindmoos"));
    const qint64 ohne = u.benutzer(QStringLiteral("Ohne"));
    // A row written elsewhere with NULL in its texts shows empty texts.
    u.db().execute(QStringLiteral("INSERT INTO Benutzer (name) VALUES (NULL)"));
    auto* seite = u.oeffne<BenutzerSeite>(Route::benutzer);

    const QList<StammdatenKarte*> alle = karten(seite);
    QCOMPARE(alle.size(), 3);
    QCOMPARE(alle.at(0)->titel(), QStringLiteral("%1 - Maxi").arg(maxi));
    // Street and place each end with a line break, so the expected text has one after the place
    // too.
    QCOMPARE(alle.at(0)->text(), QStringLiteral("Kirchweg 3\n12345 Lindmoos\n"));
    QCOMPARE(alle.at(1)->titel(), QStringLiteral("%1 - Ohne").arg(ohne));
    QCOMPARE(alle.at(2)->titel(), QStringLiteral("3 - "));
    // Each control names its card: the user's name, or the title without one.
    const QStringList namen = {QStringLiteral("Maxi"), QStringLiteral("Ohne"), QStringLiteral("3 -")};
    for (int i = 0; i < alle.size(); ++i) {
        StammdatenKarte* k = alle.at(i);
        // For the nameless card the accessible name is the title "3 - " without its trailing
        // space, so a screen reader still hears which card the control belongs to.
        QCOMPARE(k->defaultBox()->accessibleName(), QStringLiteral("Default: ") + namen.at(i));
        QCOMPARE(k->teil(StammdatenKarte::Teil::Bearbeiten)->accessibleName(),
                 namen.at(i) + QStringLiteral(" bearbeiten"));
        QCOMPARE(k->teil(StammdatenKarte::Teil::Loeschen)->accessibleName(),
                 namen.at(i) + QStringLiteral(" löschen"));
        QVERIFY(k->isVisible());
    }
}

void TestBenutzerListe::bestaetigtesLoeschenEntferntBenutzerMitDiensten()
{
    FensterUmgebung u;
    const qint64 bleibt = u.benutzer(QStringLiteral("Bleibt"));
    const qint64 geht = u.benutzer(QStringLiteral("Geht"));
    u.dienste(bleibt, 2);
    u.dienste(geht, 3);
    u.db().execute(QStringLiteral("UPDATE Benutzer SET benutzer_default = 1 WHERE benutzer_id = ?"),
                   {bleibt});
    // Both globals point at the user about to be deleted, so that a deletion which reset them
    // would show in the checks below.
    gewaehlteBenutzerNr = geht;
    bearbeiteBenutzerNr = geht;
    auto* seite = u.oeffne<BenutzerSeite>(Route::benutzer);

    DialogAntwort antwort;
    antwort.beim(QStringLiteral("loeschenButton"));
    QTest::mouseClick(karte(seite, geht)->teil(StammdatenKarte::Teil::Loeschen), Qt::LeftButton);
    QTRY_VERIFY(antwort.gezeigt);
    // The list reloads after the answer, so the card count is polled; from here on cards have to
    // be looked up anew by id.
    QTRY_COMPARE(karten(seite).size(), 1);
    QCOMPARE(karten(seite).first()->id(), bleibt);
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste WHERE benutzer_id = ?"), {geht}), 0);
    // Deleting takes the three services of one user and must leave the two of the other, which
    // guards against a DELETE that is too wide.
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Dienste WHERE benutzer_id = ?"), {bleibt}), 2);
    QCOMPARE(
        u.zahl(QStringLiteral("SELECT benutzer_default AS n FROM Benutzer WHERE benutzer_id = ?"), {bleibt}),
        1);
    // The shared selections are left alone.
    QCOMPARE(gewaehlteBenutzerNr, std::optional<qint64>(geht));
    QCOMPARE(bearbeiteBenutzerNr, geht);

    // Escape in the dialog deletes nothing either.
    antwort = {};
    // The assignment above has set gezeigt back to false; without it the wait below would pass at
    // once on the first dialog's answer.
    antwort.beim(QStringLiteral("escape"));
    QTest::mouseClick(karte(seite, bleibt)->teil(StammdatenKarte::Teil::Loeschen), Qt::LeftButton);
    QTRY_VERIFY(antwort.gezeigt);
    QCOMPARE(u.zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Benutzer")), 1);
}

void TestBenutzerListe::formulareBekommenIhreGlobalsUndDieListeLaedtNeu()
{
    FensterUmgebung u;
    const qint64 id = u.benutzer(QStringLiteral("Maxi"));
    // Differs from the "ohne Prüfung" that the add form starts with, so the check after the edit
    // click can tell that the value came from this row.
    u.db().execute(QStringLiteral("UPDATE Benutzer SET pruefung = ? WHERE benutzer_id = ?"),
                   {QStringLiteral("B-Prüfung"), id});
    auto* seite = u.oeffne<BenutzerSeite>(Route::benutzer);

    // Stale values as an earlier edit would leave them: the add button has to replace 42 with -1
    // and "A-Prüfung" with "ohne Prüfung", or the new form would open as an edit of another user.
    bearbeiteBenutzerNr = 42;
    bearbeitePruefung = QStringLiteral("A-Prüfung");
    QTest::mouseClick(seite->findChild<RunderAddButton*>(QStringLiteral("addButton")), Qt::LeftButton);
    auto* formular = qobject_cast<BenutzerAddSeite*>(u.navigator.oberste());
    QVERIFY(formular);
    QCOMPARE(formular->titel(), QStringLiteral("Benutzer hinzufügen"));
    QCOMPARE(bearbeiteBenutzerNr, -1);
    QCOMPARE(bearbeitePruefung, QStringLiteral("ohne Prüfung"));

    // A row added meanwhile shows once the form has closed.
    u.benutzer(QStringLiteral("Neu"));
    // Closing the form brings the list back to the top and makes it load again, so the count goes
    // from 1 to 2 without a wait.
    formular->schliessen();
    QCOMPARE(karten(seite).size(), 2);

    QTest::mouseClick(karte(seite, id)->teil(StammdatenKarte::Teil::Bearbeiten), Qt::LeftButton);
    formular = qobject_cast<BenutzerAddSeite*>(u.navigator.oberste());
    QVERIFY(formular);
    QCOMPARE(formular->titel(), QStringLiteral("Benutzer bearbeiten"));
    QCOMPARE(bearbeiteBenutzerNr, id);
    QCOMPARE(bearbeitePruefung, QStringLiteral("B-Prüfung"));
    QVERIFY(formular->istBearbeitung());
    formular->schliessen();
    QCOMPARE(karten(seite).size(), 2);
}

void TestBenutzerListe::allesMitDerTastatur()
{
    FensterUmgebung u;
    const qint64 a = u.benutzer(QStringLiteral("Anna"));
    const qint64 b = u.benutzer(QStringLiteral("Bert"));
    auto* seite = u.oeffne<BenutzerSeite>(Route::benutzer);
    // Asks for the focus widget at each use, because marking a default or deleting replaces the
    // cards and a stored pointer would go stale.
    const auto fokus = [] { return QApplication::focusWidget(); };

    // The keyboard starts on the first card; Space marks the default.
    QTRY_COMPARE(fokus(), karte(seite, a)->defaultBox());
    QTest::keyClick(fokus(), Qt::Key_Space);
    // The card is looked up again on each poll and checked for null, since the list may be between
    // removing the old cards and adding the new ones.
    QTRY_VERIFY(karte(seite, a) && karte(seite, a)->defaultBox()->isChecked());
    QCOMPARE(fokus(), karte(seite, a)->defaultBox()); // the new card's box keeps the focus

    // Tab walks the card's controls, then the next card's, then the add button.
    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), karte(seite, a)->teil(StammdatenKarte::Teil::Bearbeiten));
    QTest::keyClick(fokus(), Qt::Key_Return);
    QTRY_VERIFY(qobject_cast<BenutzerAddSeite*>(u.navigator.oberste()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(u.navigator.oberste(), seite);
    // The focus has to return to the control that opened the form, not to the first one of the
    // list, so that Tab goes on from where the user left.
    QTRY_COMPARE(fokus(), karte(seite, a)->teil(StammdatenKarte::Teil::Bearbeiten));

    QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus(), karte(seite, a)->teil(StammdatenKarte::Teil::Loeschen));
    DialogAntwort antwort;
    antwort.beim(QStringLiteral("loeschenButton"));
    QTest::keyClick(fokus(), Qt::Key_Return);
    QTRY_VERIFY(antwort.gezeigt);
    QTRY_COMPARE(karten(seite).size(), 1);
    // The offscreen platform does not give the window back its activation when
    // a dialog closes, as a desktop does.
    u.navigator.activateWindow();
    // Without an active window QApplication::focusWidget() returns null, and the focus checks that
    // follow could not hold.
    QVERIFY(QTest::qWaitForWindowActive(&u.navigator));
    // The focus moves to the card that took the deleted one's place.
    QTRY_COMPARE(fokus(), karte(seite, b)->teil(StammdatenKarte::Teil::Loeschen));

    // Bert's card is the last one left and its delete button the last control on it, so a single
    // Tab reaches the add button.
    QTest::keyClick(fokus(), Qt::Key_Tab);
    auto* add = seite->findChild<RunderAddButton*>(QStringLiteral("addButton"));
    QCOMPARE(fokus(), add);
    QTest::keyClick(fokus(), Qt::Key_Return);
    QTRY_VERIFY(qobject_cast<BenutzerAddSeite*>(u.navigator.oberste()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(fokus(), add);
}

void TestBenutzerListe::ladefehlerWirdGemeldet()
{
    FensterUmgebung u;
    // With the table gone before the screen opens, its first load fails; the screen must still
    // open, report the failure and show no cards.
    u.db().executeScript(QStringLiteral("DROP TABLE Benutzer;"));
    auto* seite = u.oeffne<BenutzerSeite>(Route::benutzer);
    QVERIFY(seite);
    QTRY_VERIFY(u.meldung().startsWith(QStringLiteral("Die Liste konnte nicht geladen werden.")));
    QVERIFY(karten(seite).isEmpty());
}

QTEST_MAIN(TestBenutzerListe)
#include "test_benutzer_liste.moc"
