/*
 * Drives the home screen's service form the way a user would and compares what it shows with what
 * the database holds. A test sets up a FensterUmgebung, seeds users, employers and pay rates
 * through it, and then has frisch() build a page that reads those rows. From there it works the
 * form's widgets and checks their texts, the status message and the rows in Dienste. Seeding has
 * to come before frisch(), since the selections and preset texts are expected to be there as soon
 * as the page is built. The selected user lives in the global gewaehlteBenutzerNr, which is why
 * init() resets the globals before a test runs.
 */
#include "bausteine/datum_zeit_feld.h"
#include "bausteine/feld_rahmen.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/id_auswahl.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/home/diensteinsatz_formular.h"
#include "screens/home/entgelt_einrichtung.h"
#include "screens/home/home_vorarbeit.h"
#include "shell/route_namen.h"
#include "tab_folge_lesen.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The home screen is built when the window opens; after seeding, a fresh one
// reads what the tests put into the database.
AlleDiensteSeite* frisch(FensterUmgebung& u)
{
    // The cast gives null if the navigator returns another kind of page. Events queued while the
    // page was built are handled before it is handed out, so that focus and visibility have
    // settled when a test looks at them.
    auto* seite = qobject_cast<AlleDiensteSeite*>(u.navigator.ersetzeBasis(Route::home));
    QCoreApplication::processEvents();
    return seite;
}

// Asks whether the widget would show if its window did: a hidden parent between the two counts,
// the state of the window itself does not. isVisible() would be false for everything as long as
// the window is not on screen.
bool sichtbar(QWidget* w)
{
    return w->isVisibleTo(w->window());
}

// Counts the rows of the table itself, for all users together. Tests hold it against the page's
// own count, so that a label that moved without a row being stored, or the reverse, is noticed.
qint64 anzahlDienste(FensterUmgebung& u)
{
    return u.zahl(QStringLiteral("SELECT count(*) AS n FROM Dienste"));
}

// All times lie on one fixed day, so two of them differ by the clock alone: am(10, 0) to am(11,
// 30) is 90 minutes. The keyboard test types the same day as digits.
QDateTime am(int stunde, int minute)
{
    return QDateTime(QDate(2025, 3, 15), QTime(stunde, minute));
}

} // namespace

// Qt Test runs the private slots in the order declared here. The tests compare exact counts of
// rows, so each one sets up its own environment and must not rely on what another one stored.
class TestAlleDiensteSeite : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row of one. Without
    // it, a user selected in one test would still be selected when the next one starts.
    void init() { TestUmgebung::globaleZuruecksetzen(); }
    void leereDatenbankFuehrtZurEinrichtung();
    void standardBenutzerVorgewaehltUndZurueckgesetzt();
    void zweiStandardsLadenUndZuruecksetzenWaehlenDenLetzten();
    void ersteGemeindeOhneStandardFuelltKmUndBemerkung();
    void kmUndBemerkungFolgenDerGemeinde();
    void standardFarbenDerAuswahlen();
    void speichernSchreibtDauerInMillisekunden();
    void getippteZeitenMitDerTastatur();
    void tabFolgtDerLesefolge();
    // Qt Test finds the rows for a test by the suffix _data, so this name has to change together
    // with the test's name.
    void pflichtzeitenUndEndeVorBeginn_data();
    void pflichtzeitenUndEndeVorBeginn();
    void fehlgeschlagenesSpeichernBehaeltAlles();
    void anzahlKnopfEinzahlUndMehrzahl();
    void vorarbeitGiltNurFuerDenStart();
    void zuruecksetzenLeertDatenUndBemerkung();
};

// Nothing is seeded here, so the page built with the window can be used as it is and frisch() is
// not needed.
void TestAlleDiensteSeite::leereDatenbankFuehrtZurEinrichtung()
{
    FensterUmgebung u;
    auto* seite = qobject_cast<AlleDiensteSeite*>(u.navigator.oberste());
    QVERIFY(seite);
    DiensteinsatzFormular* f = seite->formular();

    QCOMPARE(f->benutzerRahmen()->meldung(), QStringLiteral("Kein Benutzer angelegt"));
    QCOMPARE(f->gemeindeRahmen()->meldung(), QStringLiteral("Keine Kirchengemeinde angelegt"));
    QCOMPARE(f->entgeltRahmen()->meldung(), QStringLiteral("Keine Vergütung definiert"));
    QCOMPARE(f->benutzerRahmen()->zaehler(), QStringLiteral("∑ 0 Benutzer"));
    QCOMPARE(f->gemeindeRahmen()->zaehler(), QStringLiteral("∑ 0 Dienstgeber"));
    QCOMPARE(f->entgeltRahmen()->zaehler(), QStringLiteral("∑ 0 Pauschalvergütung"));
    QVERIFY(sichtbar(f->hinweis()));
    QCOMPARE(f->hinweis()->text(), DiensteinsatzFormular::hinweisText());
    // Without user, employer and pay rate there is nothing to enter, so the entry fields are
    // hidden while the buttons for setting up stay reachable. The casts give the braced list one
    // element type, which a range-for needs; the object name in the failure text tells which
    // widget was wrong.
    for (QWidget* w : {static_cast<QWidget*>(f->beginnRahmen()), static_cast<QWidget*>(f->endeRahmen()),
                       static_cast<QWidget*>(f->km()), static_cast<QWidget*>(f->bemerkung())})
        QVERIFY2(!sichtbar(w), qPrintable(w->objectName()));
    for (QWidget* w :
         {static_cast<QWidget*>(f->benutzerHinzufuegen()), static_cast<QWidget*>(f->gemeindeHinzufuegen()),
          static_cast<QWidget*>(f->entgeltEinrichtung()), static_cast<QWidget*>(f->zuruecksetzen()),
          static_cast<QWidget*>(f->speichern()), static_cast<QWidget*>(f->anzahlButton())})
        QVERIFY2(sichtbar(w), qPrintable(w->objectName()));
    QCOMPARE(f->anzahlButton()->text(), QStringLiteral("0 Diensteinsätze verwalten."));
    QCOMPARE(QApplication::focusWidget(), f->benutzer());

    // Both keys stay visible on the empty form, so they have to cope with it: resetting finds no
    // user to select and leaves the global empty, storing adds no row and reports nothing.
    f->zuruecksetzen()->click();
    QVERIFY(!gewaehlteBenutzerNr);
    QVERIFY(sichtbar(f->hinweis()));
    f->speichern()->click();
    QCOMPARE(anzahlDienste(u), 0);
    QVERIFY(u.meldung().isEmpty());
}

// The default is the second user on purpose: a page that simply took the first entry would pass
// with Anna as default, but fails here.
void TestAlleDiensteSeite::standardBenutzerVorgewaehltUndZurueckgesetzt()
{
    FensterUmgebung u;
    const qint64 erster = u.benutzer(QStringLiteral("Anna"));
    const qint64 zweiter = u.benutzer(QStringLiteral("Bernd"), {}, {}, true);
    u.gemeinde(QStringLiteral("St. Marien"));
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    AlleDiensteSeite* seite = frisch(u);
    DiensteinsatzFormular* f = seite->formular();

    QCOMPARE(gewaehlteBenutzerNr, std::optional<qint64>(zweiter));
    QCOMPARE(f->benutzer()->gewaehlteId(), std::optional<qint64>(zweiter));
    QCOMPARE(f->benutzer()->currentText(), QStringLiteral("Bernd"));
    // One employer and one pay rate are enough beside the users, even though neither is marked as
    // default. The hint and the add button then give way to the entry fields.
    QVERIFY(seite->bereit());
    QVERIFY(!sichtbar(f->hinweis()));
    QVERIFY(sichtbar(f->beginnRahmen()));
    QVERIFY(!sichtbar(f->benutzerHinzufuegen()));
    QCOMPARE(f->benutzerRahmen()->zaehler(), QStringLiteral("∑ 2 Benutzer"));
    // Everything chosen: the keyboard is where the next service is typed.
    QCOMPARE(QApplication::focusWidget(), f->beginn()->eingabe());

    f->benutzer()->setCurrentIndex(0); // as a click on Anna
    QCOMPARE(gewaehlteBenutzerNr, std::optional<qint64>(erster));
    // The reset has to bring back two things that could drift apart: the global user number and
    // the entry shown in the selection.
    f->zuruecksetzen()->click();
    QCOMPARE(gewaehlteBenutzerNr, std::optional<qint64>(zweiter));
    QCOMPARE(f->benutzer()->gewaehlteId(), std::optional<qint64>(zweiter));
}

// A file written elsewhere may mark two rows of a table as the default. The
// form then starts with the last of them, and "Zurücksetzen" goes back to the
// same one, also for the count that start-up reads in the background.
void TestAlleDiensteSeite::zweiStandardsLadenUndZuruecksetzenWaehlenDenLetzten()
{
    FensterUmgebung u;
    const qint64 anna = u.benutzer(QStringLiteral("Anna"), {}, {}, true);
    const qint64 bernd = u.benutzer(QStringLiteral("Bernd"), {}, {}, true);
    const qint64 marien =
        u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"), QStringLiteral("Orgel"), true);
    const qint64 petri =
        u.gemeinde(QStringLiteral("St. Petri"), QStringLiteral("30"), QStringLiteral("Chor"), true);
    const qint64 hgd = u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0, true);
    const qint64 predigt = u.entgelt(QStringLiteral("C"), QStringLiteral("Predigtgottesdienst"), 2.0, true);
    // Different numbers of services make the count on the button tell whose they are: 1 for Anna,
    // 2 for Bernd.
    u.dienste(anna, 1);
    u.dienste(bernd, 2);
    AlleDiensteSeite* seite = nullptr;
    {
        // The handle has to live while the page is built, so that the page can take over the count
        // made in the background. It ends with the block, before the checks and the later change
        // of user.
        const std::shared_ptr<void> vorarbeit = HomeVorarbeit::starten(datenbank());
        seite = frisch(u);
    }
    DiensteinsatzFormular* f = seite->formular();
    // Run once after loading and once after the reset, so both are held to the same state. The
    // remark is left out because it is checked after loading only; a reset empties it.
    const auto amLetzten = [&] {
        QCOMPARE(gewaehlteBenutzerNr, std::optional<qint64>(bernd));
        QCOMPARE(f->benutzer()->currentText(), QStringLiteral("Bernd"));
        QCOMPARE(seite->gewaehlteGemeindeNr(), std::optional<qint64>(petri));
        QCOMPARE(seite->gewaehlteEntgeltNr(), std::optional<qint64>(predigt));
        QCOMPARE(f->km()->text(), QStringLiteral("30"));
        QCOMPARE(f->anzahlButton()->text(), QStringLiteral("2 Diensteinsätze verwalten."));
    };
    amLetzten();
    // A failing QCOMPARE inside the lambda returns from the lambda, not from the test. Without
    // this check the test would go on from a wrong starting state and report errors that merely
    // follow from the first.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(f->bemerkung()->text(), QStringLiteral("Chor"));

    // Moves all three selections away from their defaults first; otherwise the reset below would
    // have nothing to bring back. Index 0 of the pay rates is the first one seeded, as the check
    // on hgd confirms.
    f->benutzer()->setCurrentIndex(f->benutzer()->findText(QStringLiteral("Anna")));
    f->gemeinde()->setCurrentIndex(f->gemeinde()->findText(QStringLiteral("St. Marien")));
    f->entgelt()->setCurrentIndex(0);
    QCOMPARE(seite->gewaehlteGemeindeNr(), std::optional<qint64>(marien));
    QCOMPARE(seite->gewaehlteEntgeltNr(), std::optional<qint64>(hgd));
    QCOMPARE(f->anzahlButton()->text(), QStringLiteral("1 Diensteinsatz verwalten."));
    f->zuruecksetzen()->click();
    amLetzten();
}

// No row is marked as default, so the first employer is taken, and its km and remark must reach
// the fields without anyone having touched the selection.
void TestAlleDiensteSeite::ersteGemeindeOhneStandardFuelltKmUndBemerkung()
{
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"));
    const qint64 erste =
        u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"), QStringLiteral("Orgel Nord"));
    u.gemeinde(QStringLiteral("St. Petri"), QStringLiteral("30"), QStringLiteral("Empore"));
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    DiensteinsatzFormular* f = frisch(u)->formular();

    QCOMPARE(f->gemeinde()->gewaehlteId(), std::optional<qint64>(erste));
    QCOMPARE(f->km()->text(), QStringLiteral("12"));
    QCOMPARE(f->bemerkung()->text(), QStringLiteral("Orgel Nord"));
}

// The fields for km and remark know two states: filled from the employer, then replaced with the
// next one, or typed by the user, then kept. The test goes from the first to the second and, by
// storing, back again.
void TestAlleDiensteSeite::kmUndBemerkungFolgenDerGemeinde()
{
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"));
    const qint64 zweite = u.gemeinde(QStringLiteral("St. Petri"), QStringLiteral("30"), {}, true);
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    AlleDiensteSeite* seite = frisch(u);
    DiensteinsatzFormular* f = seite->formular();
    QCOMPARE(seite->gewaehlteGemeindeNr(), std::optional<qint64>(zweite));
    QCOMPARE(f->km()->text(), QStringLiteral("30"));

    // Another employer brings its own km: the former one's would be stored
    // as a wrong distance.
    f->gemeinde()->setCurrentIndex(0);
    // The number kept by the page and the one in the selection are compared with each other, since
    // storing with a former employer's number would go unnoticed on screen.
    QCOMPARE(seite->gewaehlteGemeindeNr(), f->gemeinde()->gewaehlteId());
    QVERIFY(seite->gewaehlteGemeindeNr() != std::optional<qint64>(zweite));
    QCOMPARE(f->km()->text(), QStringLiteral("12"));

    // What the user typed stays, whatever employer is chosen next.
    f->km()->setText(QStringLiteral("14,5"));
    f->bemerkung()->setText(QStringLiteral("Chorprobe"));
    f->gemeinde()->setCurrentIndex(1);
    QCOMPARE(f->km()->text(), QStringLiteral("14,5"));
    QCOMPARE(f->bemerkung()->text(), QStringLiteral("Chorprobe"));

    // Until it is stored: then the next employer brings its own again, so
    // that a rehearsal's remark does not go with next Sunday's service.
    f->beginn()->setWert(am(19, 0));
    f->ende()->setWert(am(20, 30));
    QVERIFY(seite->speichern());
    // Storing does not touch the texts, it only lets go of them: the typed remark is still shown
    // here and goes with the next change of employer. St. Marien was seeded with 12 km and no
    // remark, so the one field changes to 12 and the other becomes empty.
    QCOMPARE(f->bemerkung()->text(), QStringLiteral("Chorprobe"));
    f->gemeinde()->setCurrentIndex(0);
    QCOMPARE(f->km()->text(), QStringLiteral("12"));
    QCOMPARE(f->bemerkung()->text(), QString());
}

// In each of the three tables the first row alone is marked as default, and it is the one expected
// to carry a colour; the others must have none at all rather than some neutral one.
void TestAlleDiensteSeite::standardFarbenDerAuswahlen()
{
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"), {}, {}, true);
    u.benutzer(QStringLiteral("Bernd"));
    u.gemeinde(QStringLiteral("St. Marien"), {}, {}, true);
    u.gemeinde(QStringLiteral("St. Petri"));
    u.entgelt(QStringLiteral("B"), QStringLiteral("Hauptgottesdienst ohne Abendmahl"), 2.5, true);
    u.entgelt(QStringLiteral("a"), QStringLiteral("Klein geschrieben"), 1.0);
    u.entgelt(QStringLiteral("X"), QStringLiteral("Unbekannt"), 1.0);
    DiensteinsatzFormular* f = frisch(u)->formular();

    QCOMPARE(f->benutzer()->eintraege().at(0).farbe, std::optional<QColor>(QColor(0x4C, 0xAF, 0x50)));
    QCOMPARE(f->benutzer()->eintraege().at(1).farbe, std::nullopt);
    QCOMPARE(f->gemeinde()->eintraege().at(0).farbe, std::optional<QColor>(QColor(0x21, 0x96, 0xF3)));
    QCOMPARE(f->gemeinde()->eintraege().at(1).farbe, std::nullopt);
    const QList<IdAuswahl::Eintrag> entgelte = f->entgelt()->eintraege();
    // The entry joins the two seeded values with a bar between them, so a change to that format
    // shows up here.
    QCOMPARE(entgelte.at(0).text, QStringLiteral("B | Hauptgottesdienst ohne Abendmahl"));
    QCOMPARE(entgelte.at(0).farbe, std::optional<QColor>(QColor(0xFF, 0x98, 0x00)));
    QCOMPARE(entgelte.at(1).farbe, std::nullopt);
    QCOMPARE(entgelte.at(2).farbe, std::nullopt);
}

void TestAlleDiensteSeite::speichernSchreibtDauerInMillisekunden()
{
    FensterUmgebung u;
    const qint64 benutzer = u.benutzer(QStringLiteral("Anna"));
    const qint64 gemeinde =
        u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"), QStringLiteral("Orgel"));
    const qint64 entgelt = u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    AlleDiensteSeite* seite = frisch(u);
    DiensteinsatzFormular* f = seite->formular();
    f->beginn()->setWert(am(10, 0));
    f->ende()->setWert(am(11, 30));
    // The km field takes free text. The row must hold it exactly as typed, without cutting it down
    // to the number 12,5.
    f->km()->setText(QStringLiteral("12,5 hin und zurück"));

    f->speichern()->click();

    const ResultRows zeilen = u.db().query(QStringLiteral("SELECT * FROM Dienste"));
    QCOMPARE(zeilen.size(), 1);
    const ResultRow& zeile = zeilen.first();
    QCOMPARE(zeile.value(QStringLiteral("benutzer_id")).toInt(), benutzer);
    QCOMPARE(zeile.value(QStringLiteral("gemeinde_id")).toInt(), gemeinde);
    QCOMPARE(zeile.value(QStringLiteral("entgelt_id")).toInt(), entgelt);
    // Start and end are stored as milliseconds since the epoch, the duration in plain
    // milliseconds: 10:00 to 11:30 is 90 minutes, 90 × 60 × 1000 = 5400000.
    QCOMPARE(zeile.value(QStringLiteral("datum_von")).toInt(), am(10, 0).toMSecsSinceEpoch());
    QCOMPARE(zeile.value(QStringLiteral("datum_bis")).toInt(), am(11, 30).toMSecsSinceEpoch());
    QCOMPARE(zeile.value(QStringLiteral("stundenGenau")).toInt(), 5400000);
    QCOMPARE(zeile.value(QStringLiteral("km")).toText(), QStringLiteral("12,5 hin und zurück"));
    // Nobody typed this remark: it came from the employer and is stored like a typed one.
    QCOMPARE(zeile.value(QStringLiteral("bemerkung")).toText(), QStringLiteral("Orgel"));
    QCOMPARE(u.meldung(), QStringLiteral("Diensteinsatz wurde gespeichert"));
    // The page's count and the button's text follow the stored row at once, without the page being
    // built anew.
    QCOMPARE(seite->anzahlDienste(), 1);
    QCOMPARE(f->anzahlButton()->text(), QStringLiteral("1 Diensteinsatz verwalten."));
    // The form stays as it was, for the next similar service.
    QCOMPARE(f->beginn()->wert(), std::optional<QDateTime>(am(10, 0)));
    QCOMPARE(f->ende()->wert(), std::optional<QDateTime>(am(11, 30)));
    QCOMPARE(f->km()->text(), QStringLiteral("12,5 hin und zurück"));

    // The same service again is asked about: Abbrechen (and Escape) store
    // nothing, "Trotzdem speichern" stores it.
    for (const QString& antwortKnopf : {QStringLiteral("abbruchButton"), QStringLiteral("escape")}) {
        // The answer is prepared before the click, because the click is what brings up the
        // question. A new object for each pass makes gezeigt start afresh, so it proves that this
        // very click asked.
        DialogAntwort antwort;
        antwort.beim(antwortKnopf);
        f->speichern()->click();
        QVERIFY(antwort.gezeigt);
        QCOMPARE(antwort.titel,
                 QStringLiteral("Dieser Diensteinsatz ist bereits erfasst. Trotzdem speichern?"));
        QCOMPARE(anzahlDienste(u), 1);
    }
    DialogAntwort trotzdem;
    trotzdem.beim(QStringLiteral("trotzdemButton"));
    f->speichern()->click();
    QVERIFY(trotzdem.gezeigt);
    // Once confirmed, two equal services may stand side by side; the count goes from 1 to 2 for
    // the same user, employer, pay rate and times.
    QCOMPARE(anzahlDienste(u), 2);
    QCOMPARE(f->anzahlButton()->text(), QStringLiteral("2 Diensteinsätze verwalten."));
    // Another start is no twin: stored without a question.
    f->beginn()->setWert(am(12, 0));
    f->ende()->setWert(am(13, 0));
    f->speichern()->click();
    QCOMPARE(anzahlDienste(u), 3);
}

void TestAlleDiensteSeite::getippteZeitenMitDerTastatur()
{
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"));
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    AlleDiensteSeite* seite = frisch(u);
    DiensteinsatzFormular* f = seite->formular();

    f->beginn()->eingabe()->setFocus();
    // Just the digits are typed, day, month, year, hour and minute in a row: 15 03 2025 10 00. The
    // field has to supply the separators itself.
    QTest::keyClicks(f->beginn()->eingabe(), QStringLiteral("150320251000"));
    f->ende()->eingabe()->setFocus();
    QTest::keyClicks(f->ende()->eingabe(), QStringLiteral("150320251130"));
    // Ctrl+S arrives while the cursor is still in the end field. The value just typed has to count
    // without the field being left first, or the service would be refused for want of an end. The
    // stored 5400000 shows that both times were understood: 10:00 to 11:30.
    QTest::keyClick(f->ende()->eingabe(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(anzahlDienste(u), 1);
    QCOMPARE(u.zahl(QStringLiteral("SELECT stundenGenau AS n FROM Dienste")), 5400000);
}

// Tab goes the way the form reads; after the remark comes the key that
// stores, and the date fields' buttons are no stops.
void TestAlleDiensteSeite::tabFolgtDerLesefolge()
{
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"));
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    DiensteinsatzFormular* f = frisch(u)->formular();
    // Tab passes over hidden widgets, so the entry fields have to be showing before the order
    // means anything. That is why all three tables were seeded.
    QVERIFY(sichtbar(f->beginn()));

    const QList<QWidget*> erwartet{f->benutzer(),
                                   f->gemeinde(),
                                   f->entgelt(),
                                   f->beginn()->eingabe(),
                                   f->ende()->eingabe(),
                                   f->km()->eingabe(),
                                   f->bemerkung()->eingabe(),
                                   f->speichern(),
                                   f->wiederholen(),
                                   f->zuruecksetzen(),
                                   f->anzahlButton()};
    // The walk starts at the user selection, which counts as the first stop, and is as long as the
    // expected list. An extra stop, such as a date field's button, would push the rest along and
    // break the comparison.
    QCOMPARE(tabFolge(f->benutzer(), int(erwartet.size())), erwartet);
}

// An invalid QDateTime stands for a field left empty, and an empty message means that this field
// must show no error. So the first row expects both errors at once, while the third, 11:30 to
// 10:00, puts the blame on the end alone.
void TestAlleDiensteSeite::pflichtzeitenUndEndeVorBeginn_data()
{
    QTest::addColumn<QDateTime>("beginn");
    QTest::addColumn<QDateTime>("ende");
    QTest::addColumn<QString>("meldungBeginn");
    QTest::addColumn<QString>("meldungEnde");
    QTest::newRow("ohne Zeiten") << QDateTime() << QDateTime() << "Dienstbeginn festlegen!"
                                 << "Irgendwann muss auch einmal Schluss sein😎";
    QTest::newRow("ohne Ende") << am(10, 0) << QDateTime() << ""
                               << "Irgendwann muss auch einmal Schluss sein😎";
    QTest::newRow("Ende vor Beginn") << am(11, 30) << am(10, 0) << ""
                                     << "Das Dienstende liegt vor dem Dienstbeginn.";
}

void TestAlleDiensteSeite::pflichtzeitenUndEndeVorBeginn()
{
    QFETCH(QDateTime, beginn);
    QFETCH(QDateTime, ende);
    QFETCH(QString, meldungBeginn);
    QFETCH(QString, meldungEnde);
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"));
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    AlleDiensteSeite* seite = frisch(u);
    DiensteinsatzFormular* f = seite->formular();
    // The data columns hold plain QDateTime values, so the invalid ones are turned into nullopt
    // here, which is how the form expresses an empty field.
    f->beginn()->setWert(beginn.isValid() ? std::optional<QDateTime>(beginn) : std::nullopt);
    f->ende()->setWert(ende.isValid() ? std::optional<QDateTime>(ende) : std::nullopt);

    // A refused entry is explained at the fields themselves: no row is stored, the count stays at
    // 0 and the status message stays empty.
    QVERIFY(!seite->speichern());
    QCOMPARE(f->beginn()->fehler(), meldungBeginn);
    QCOMPARE(f->ende()->fehler(), meldungEnde);
    QCOMPARE(anzahlDienste(u), 0);
    QCOMPARE(seite->anzahlDienste(), 0);
    QVERIFY(u.meldung().isEmpty());
}

void TestAlleDiensteSeite::fehlgeschlagenesSpeichernBehaeltAlles()
{
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"));
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    AlleDiensteSeite* seite = frisch(u);
    DiensteinsatzFormular* f = seite->formular();
    // The database refuses every new service, as a full disk would.
    u.db().execute(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON Dienste BEGIN SELECT RAISE(ABORT, "
                                  "'kein Platz'); END"));
    f->beginn()->setWert(am(10, 0));
    f->ende()->setWert(am(11, 0));
    f->bemerkung()->setText(QStringLiteral("Taufe Müller"));

    QVERIFY(!seite->speichern());
    // The message may turn up only after some more events, so QTRY_VERIFY keeps the event loop
    // running and looks again until it is there or the time is up. Only the beginning is compared,
    // which leaves room for a reason after it.
    QTRY_VERIFY(u.meldung().startsWith(QStringLiteral("Der Diensteinsatz wurde nicht gespeichert.")));
    QVERIFY(!u.meldung().contains(QStringLiteral("Diensteinsatz wurde gespeichert\n")));
    QCOMPARE(anzahlDienste(u), 0);
    // The count may go up only after the row is really stored; had it been raised before the
    // insert, page and button would now claim a service the database does not hold.
    QCOMPARE(seite->anzahlDienste(), 0);
    QCOMPARE(f->anzahlButton()->text(), QStringLiteral("0 Diensteinsätze verwalten."));
    // Everything has to remain for another attempt, the values typed here as well as the 12 km
    // that came from the employer.
    QCOMPARE(f->beginn()->wert(), std::optional<QDateTime>(am(10, 0)));
    QCOMPARE(f->ende()->wert(), std::optional<QDateTime>(am(11, 0)));
    QCOMPARE(f->km()->text(), QStringLiteral("12"));
    QCOMPARE(f->bemerkung()->text(), QStringLiteral("Taufe Müller"));
}

void TestAlleDiensteSeite::anzahlKnopfEinzahlUndMehrzahl()
{
    FensterUmgebung u;
    const qint64 anna = u.benutzer(QStringLiteral("Anna"), {}, {}, true);
    const qint64 bernd = u.benutzer(QStringLiteral("Bernd"));
    u.gemeinde(QStringLiteral("St. Marien"));
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    u.dienste(anna, 1);
    u.dienste(bernd, 3);
    DiensteinsatzFormular* f = frisch(u)->formular();

    QCOMPARE(f->anzahlButton()->text(), QStringLiteral("1 Diensteinsatz verwalten."));
    // Changing the user has to count again: the button goes from Anna's one service to Bernd's
    // three, and from the singular to the plural.
    f->benutzer()->setCurrentIndex(1);
    QCOMPARE(f->anzahlButton()->text(), QStringLiteral("3 Diensteinsätze verwalten."));
    // Zero takes the plural in German, and large numbers are grouped with a point. Calling the
    // static function directly spares the test from seeding 100000 rows.
    QCOMPARE(AlleDiensteSeite::anzahlText(0), QStringLiteral("0 Diensteinsätze verwalten."));
    QCOMPARE(AlleDiensteSeite::anzahlText(100000), QStringLiteral("100.000 Diensteinsätze verwalten."));
}

// Start-up counts the preselected user's services before the home screen is
// built: a screen built meanwhile takes that count over; once start-up has let
// go of it, every screen counts what the database holds then.
void TestAlleDiensteSeite::vorarbeitGiltNurFuerDenStart()
{
    FensterUmgebung u;
    const qint64 anna = u.benutzer(QStringLiteral("Anna"), {}, {}, true);
    u.gemeinde(QStringLiteral("St. Marien"));
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    u.dienste(anna, 2);
    {
        // The services are seeded before the start, so that the early count sees both of them. The
        // handle lives until the end of the block, which covers the building of the page.
        const std::shared_ptr<void> vorarbeit = HomeVorarbeit::starten(datenbank());
        QCOMPARE(frisch(u)->formular()->anzahlButton()->text(),
                 QStringLiteral("2 Diensteinsätze verwalten."));
    }
    // Let go of unused: its count (2) is finished when the handle goes.
    HomeVorarbeit::starten(datenbank()).reset();
    // Two services were counted early and three come after that. A page that still used the early
    // count would show 2; one that asks the database shows 2 + 3 = 5.
    u.dienste(anna, 3);
    QCOMPARE(frisch(u)->formular()->anzahlButton()->text(), QStringLiteral("5 Diensteinsätze verwalten."));
}

void TestAlleDiensteSeite::zuruecksetzenLeertDatenUndBemerkung()
{
    FensterUmgebung u;
    u.benutzer(QStringLiteral("Anna"));
    u.gemeinde(QStringLiteral("St. Marien"), QStringLiteral("12"), QStringLiteral("Orgel"));
    u.gemeinde(QStringLiteral("St. Petri"), QStringLiteral("30"));
    u.entgelt(QStringLiteral("A"), QStringLiteral("Hauptgottesdienst"), 3.0);
    // The default is the second pay rate, so going back to it differs from going back to the first
    // entry. The employers have no default, and there the reset must land on the first.
    const qint64 standard = u.entgelt(QStringLiteral("C"), QStringLiteral("Predigtgottesdienst"), 2.0, true);
    AlleDiensteSeite* seite = frisch(u);
    DiensteinsatzFormular* f = seite->formular();
    QCOMPARE(seite->gewaehlteEntgeltNr(), std::optional<qint64>(standard));
    f->gemeinde()->setCurrentIndex(1);
    f->entgelt()->setCurrentIndex(0);
    f->beginn()->setWert(am(10, 0));
    // The end lies an hour before the beginning, so the refused attempt to store leaves an error
    // at the end field, which the reset then has to clear together with the value.
    f->ende()->setWert(am(9, 0));
    QVERIFY(!seite->speichern());
    f->km()->setText(QStringLiteral("99"));

    f->zuruecksetzen()->click();
    QCOMPARE(f->gemeinde()->currentIndex(), 0);
    QCOMPARE(seite->gewaehlteEntgeltNr(), std::optional<qint64>(standard));
    QCOMPARE(f->beginn()->wert(), std::nullopt);
    QCOMPARE(f->ende()->wert(), std::nullopt);
    QVERIFY(f->ende()->fehler().isEmpty());
    // Km and remark part ways here. The typed 99 gives way to St. Marien's own 12, but the remark
    // stays empty although that employer was seeded with "Orgel"; it is filled in on loading, not
    // on a reset.
    QCOMPARE(f->km()->text(), QStringLiteral("12"));
    QCOMPARE(f->bemerkung()->text(), QString());
}

// Supplies main() with the application object the widgets need and runs the slots. The .moc file
// has to be included because a class with Q_OBJECT is defined in a .cpp file; without it the
// meta-object code would be missing when linking.
QTEST_MAIN(TestAlleDiensteSeite)
#include "test_alle_dienste_seite.moc"
