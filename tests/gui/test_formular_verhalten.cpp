/*
 * Drives real pages and dialogs with simulated keys and clicks to check how the forms behave: the
 * question before unsaved input is lost, error outlines, overlong stored texts, colour contrast,
 * focus rings and the help bubble. Most tests build a FensterUmgebung of their own, open a page
 * through it by route and reach its fields by name. A modal dialog blocks the code that opens it,
 * so a Frage has to be armed before the action; its timer answers from within the dialog's event
 * loop and leaves what it saw in members that the test reads afterwards. What is drawn is judged
 * by counting pixels in grabbed pictures with pixelIn. The style and palette are set once for the
 * whole run, while the globals the pages share are reset before each test and each data row.
 */
#include "bausteine/entgeltgruppe_stil.h"
#include "bausteine/fehler_text.h"
#include "bausteine/formular_feld.h"
#include "bausteine/help_bubble.h"
#include "bausteine/info_button.h"
#include "bausteine/kontrast_farben.h"
#include "bausteine/kurz_text.h"
#include "bausteine/stammdaten_karte.h"
#include "bausteine/symbol_button.h"
#include "dialoge/aenderungen_verwerfen_dialog.h"
#include "dialoge/ja_nein_dialog.h"
#include "screens/benutzer/benutzer_add_seite.h"
#include "screens/benutzer/benutzer_seite.h"
#include "screens/ueber_mich/lizenz_dialog.h"
#include "shell/kontrast_stil.h"
#include "shell/route_namen.h"
#include "shell/theme.h"
#include "stammdaten_griffe.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Answers the next modal dialog, if one opens while it lives, with the button
// of that objectName; pruefe sees the dialog first. Safe to leave armed when
// no dialog comes: its watch ends with it.
struct Frage {
    // Set as soon as a modal QDialog is seen, before the button is looked up, so it also turns
    // true when the dialog lacks that button and is rejected.
    bool gezeigt = false;
    QString titel;
    // Parent of the timer. The timeout handler holds this, so the timer has to die together with
    // the Frage; as a QObject member it also keeps a Frage from being copied to another address.
    QObject wache;

    // Returns at once; the answer comes later from the event loop. pruefe is copied into the
    // handler, so whatever it captures by reference has to live until the dialog has been
    // answered.
    void beantworte(const QString& knopf, std::function<void(QDialog*)> pruefe = {})
    {
        auto* timer = new QTimer(&wache);
        // Polls, as nothing announces the dialog to the test. The nested event loop of a modal
        // dialog keeps running timers, which is how the handler gets its turn while the test
        // itself is blocked.
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [=, this] {
            // Null while no modal widget is open, and also for one that is not a QDialog; in both
            // cases the timer keeps watching.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before pruefe and the click, as either may run events and let the timer fire
            // again. One call therefore answers one dialog; a second dialog needs a new Frage.
            timer->stop();
            gezeigt = true;
            if (auto* t = dialog->findChild<QLabel*>(QStringLiteral("dialogTitel")))
                titel = t->text();
            if (pruefe)
                pruefe(dialog);
            // Without that button the dialog is rejected rather than left open, which would hang
            // the test. The data row with the answer "escape" uses this: it names no button and so
            // ends in reject().
            if (auto* b = dialog->findChild<QPushButton*>(knopf))
                b->click();
            else
                dialog->reject();
        });
        timer->start();
    }
};

// How many pixels of img are within a small distance of farbe.
int pixelIn(const QImage& img, const QColor& farbe, const QRect& bereich = {})
{
    // A null bereich means the whole picture. Any other is cut to the picture, so pixelColor is
    // never asked for a point outside, and an area wholly outside counts 0. It is measured in the
    // picture's pixels, which match widget coordinates only at a device pixel ratio of 1.
    const QRect r = bereich.isNull() ? img.rect() : bereich & img.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The differences of the three channels are added up, alpha is ignored. For 200,0,0 a
            // pixel of 190,10,10 differs by 30 and counts, one of 180,20,20 differs by 60 and does
            // not; this lets slightly blended edge pixels through.
            if (qAbs(c.red() - farbe.red()) + qAbs(c.green() - farbe.green()) +
                    qAbs(c.blue() - farbe.blue()) <
                40)
                ++n;
        }
    return n;
}

} // namespace

// QtTest runs the private slots in the order declared here. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row; initTestCase runs once before them
// all, init before each run.
class TestFormularVerhalten : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void verwerfenFrage_data();
    void verwerfenFrage();
    void keineFrageNachLadenZuruecksetzenUndSpeichern();
    void fensterSchliessenFragtAuch();
    void fehlerRahmenKommtUndGeht();
    void nachpruefenSchreibtNichtUm();
    void langeWerteVonVorn();
    void ueberlangeWerteBleibenGanz();
    void bemerkungenDreiZeilenHoch();
    void kontrast_data();
    void kontrast();
    void fokusRingAufCheckboxUndSymbolKnopf();
    void langerDialogTitelBrichtUm();
    void deutscheTooltipsUndLizenzseite();
    void hilfeblaseMitMaskeStattDurchsichtigkeit();
};

void TestFormularVerhalten::initTestCase()
{
    // The program's own style and light palette, as MyApp sets them.
    QApplication::setStyle(new KontrastStil);
    // Fixes the colours whatever the desktop's own light or dark setting, since the pixel tests
    // look for colours taken from the widgets' palettes.
    QApplication::setPalette(Theme::hell());
}

void TestFormularVerhalten::init()
{
    TestUmgebung::globaleZuruecksetzen();
    // Assigned after the reset so that the reset cannot overwrite it. The "auswahl" row relies on
    // a different starting value when it picks the entry at index 2 as its change.
    bearbeitePruefung = abcdItems.first();
}

// The strings are keywords for verwerfenFrage: an aenderung it does not know, such as the empty
// one, edits nothing, and a weg other than "escape" or "altlinks" clicks the back arrow.
void TestFormularVerhalten::verwerfenFrage_data()
{
    QTest::addColumn<QString>("aenderung");
    QTest::addColumn<QString>("weg"); // how the user leaves
    QTest::addColumn<QString>("antwort");
    // Doubles as the expected result of hatAenderungen(): the question has to come exactly when
    // the form reports changes.
    QTest::addColumn<bool>("gefragt");
    QTest::addColumn<bool>("geschlossen");
    QTest::newRow("unverändert, Escape") << ""
                                         << "escape"
                                         << "" << false << true;
    QTest::newRow("Text, Escape, weiter") << "text"
                                          << "escape"
                                          << "weiterBearbeitenButton" << true << false;
    QTest::newRow("Text, Pfeil, verwerfen") << "text"
                                            << "pfeil"
                                            << "verwerfenButton" << true << true;
    QTest::newRow("Text, Alt+Links, weiter") << "text"
                                             << "altlinks"
                                             << "weiterBearbeitenButton" << true << false;
    QTest::newRow("Checkbox, Escape, verwerfen") << "checkbox"
                                                 << "escape"
                                                 << "verwerfenButton" << true << true;
    QTest::newRow("Auswahl, Pfeil, Escape im Dialog") << "auswahl"
                                                      << "pfeil"
                                                      << "escape" << true << false;
    // Typing and deleting again must count as unchanged, so a form that merely noted that a key
    // was pressed would fail here.
    QTest::newRow("getippt und zurückgenommen") << "zurueck"
                                                << "escape"
                                                << "" << false << true;
}

void TestFormularVerhalten::verwerfenFrage()
{
    QFETCH(QString, aenderung);
    QFETCH(QString, weg);
    QFETCH(QString, antwort);
    QFETCH(bool, gefragt);
    QFETCH(bool, geschlossen);
    FensterUmgebung u;
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerHinzufuegen);
    QVERIFY(seite);
    if (aenderung == QLatin1String("text")) {
        tippe(seite, QStringLiteral("name"), QStringLiteral("Maxi"));
    } else if (aenderung == QLatin1String("checkbox")) {
        seite->findChild<QCheckBox*>(QStringLiteral("organistCheckBox"))->click();
    } else if (aenderung == QLatin1String("auswahl")) {
        feld(seite, QStringLiteral("pruefung"))->setText(abcdItems.at(2));
    } else if (aenderung == QLatin1String("zurueck")) {
        // Goes to the inner line edit with single key events, so the form sees "a", "ab", "a" and
        // the empty text in turn, as with a real user.
        QLineEdit* name = feld(seite, QStringLiteral("name"))->zeile();
        QTest::keyClicks(name, QStringLiteral("ab"));
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClick(name, Qt::Key_Backspace);
    }
    // Checked before leaving, so that a failure shows whether the change was missed or only the
    // question.
    QCOMPARE(seite->hatAenderungen(), gefragt);

    Frage frage;
    frage.beantworte(antwort, [](QDialog* dialog) {
        // A failing QCOMPARE returns from this lambda only. The failure is recorded, and Frage
        // still answers the dialog, so the test does not hang.
        QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("weiterBearbeitenButton"))->text(),
                 QStringLiteral("Weiter bearbeiten"));
        QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("verwerfenButton"))->text(),
                 QStringLiteral("Verwerfen"));
    });
    // Leaving may delete the page. The QPointer then turns null instead of dangling, and null
    // still differs from the page now on top.
    QPointer<Seite> offen(seite);
    // The keys go to the input, not to the page, as they do while the user is typing; the field
    // must not swallow them.
    if (weg == QLatin1String("escape"))
        QTest::keyClick(feld(seite, QStringLiteral("name"))->eingabe(), Qt::Key_Escape);
    else if (weg == QLatin1String("altlinks"))
        QTest::keyClick(feld(seite, QStringLiteral("name"))->eingabe(), Qt::Key_Left, Qt::AltModifier);
    else
        seite->parentWidget()->findChild<QToolButton*>(QStringLiteral("zurueckButton"))->click();
    if (gefragt)
        QTRY_VERIFY(frage.gezeigt);
    else
        QVERIFY(!frage.gezeigt);
    if (gefragt)
        QCOMPARE(frage.titel, QStringLiteral("Änderungen verwerfen?"));
    QCOMPARE(u.navigator.oberste() != offen.data(), geschlossen);
    // Staying has to keep what was typed. The page may be read here only because it was not
    // closed.
    if (!geschlossen && aenderung == QLatin1String("text"))
        QCOMPARE(feld(seite, QStringLiteral("name"))->text(), QStringLiteral("Maxi"));
}

void TestFormularVerhalten::keineFrageNachLadenZuruecksetzenUndSpeichern()
{
    FensterUmgebung u;
    const qint64 id = u.benutzer(QStringLiteral("Maxi"), QStringLiteral("Weg 1"), QStringLiteral("Ort"));

    // What the form loaded is no change.
    bearbeiteBenutzerNr = id;
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerBearbeiten);
    QCOMPARE(feld(seite, QStringLiteral("strasse"))->text(), QStringLiteral("Weg 1"));
    QVERIFY(!seite->hatAenderungen());

    // "Zurücksetzen" returns to it: no question either.
    tippe(seite, QStringLiteral("strasse"), QStringLiteral("Gasse 2"));
    // Shows that there is something to undo; otherwise the check after "Zurücksetzen" would pass
    // without any reset.
    QVERIFY(seite->hatAenderungen());
    seite->findChild<QPushButton*>(QStringLiteral("zuruecksetzenButton"))->click();
    QVERIFY(!seite->hatAenderungen());
    Frage frage;
    frage.beantworte(QStringLiteral("weiterBearbeitenButton"));
    QPointer<Seite> offen(seite);
    seite->zurueck();
    QVERIFY(!frage.gezeigt);
    QVERIFY(u.navigator.oberste() != offen.data());

    // A successful save closes without asking.
    seite = u.oeffne<BenutzerAddSeite>(Route::benutzerBearbeiten);
    tippe(seite, QStringLiteral("strasse"), QStringLiteral("Gasse 2"));
    Frage nachSpeichern;
    nachSpeichern.beantworte(QStringLiteral("weiterBearbeitenButton"));
    // Points at the reopened page before the save closes it; the earlier target is the page that
    // was left above.
    offen = seite;
    seite->findChild<QPushButton*>(QStringLiteral("speichernButton"))->click();
    // Waiting runs the event loop, so an unwanted question would have been seen by the armed Frage
    // before the next line looks at it.
    QTRY_VERIFY(u.navigator.oberste() != offen.data());
    QVERIFY(!nachSpeichern.gezeigt);
    // Read from the database, as a page that closes after dropping the change would look the same
    // on screen.
    QCOMPARE(u.db().query(holeBenutzerMitNr(id)).value(0)["strasse"].toText(), QStringLiteral("Gasse 2"));
}

void TestFormularVerhalten::fensterSchliessenFragtAuch()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerHinzufuegen);
    // No Frage is armed here: an untouched form must let the program end without any dialog.
    QVERIFY(u.navigator.darfBeenden());
    tippe(seite, QStringLiteral("bemerkung"), QStringLiteral("noch offen"));

    Frage weiter;
    weiter.beantworte(QStringLiteral("weiterBearbeitenButton"));
    // The question runs inside darfBeenden(), which returns only once it is answered; "Weiter
    // bearbeiten" makes the result false.
    QVERIFY(!u.navigator.darfBeenden());
    QVERIFY(weiter.gezeigt);

    // The first Frage stopped after its one dialog, so it neither answers this one nor gets in the
    // way.
    Frage verwerfen;
    verwerfen.beantworte(QStringLiteral("verwerfenButton"));
    QVERIFY(u.navigator.darfBeenden());
    QVERIFY(verwerfen.gezeigt);
}

void TestFormularVerhalten::fehlerRahmenKommtUndGeht()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerHinzufuegen);
    FormularFeld* name = feld(seite, QStringLiteral("name"));
    const QColor rot = FormularFeld::fehlerRahmenFarbe(name->palette());
    // Outline and message share one colour, so the same red can be looked for in the picture.
    QCOMPARE(rot, FehlerText::farbe(name->palette()));
    // The column just left of the input, where the outline runs.
    const QRect eingabe = name->eingabe()->geometry();
    // Two pixels wide and four short of the input at top and bottom, which keeps the corners out.
    // An input at left 10, top 20 and 32 high gives x 8 to 9 and y 24 to 47.
    const QRect linkerRand(eingabe.left() - 2, eingabe.top() + 4, 2, eingabe.height() - 8);
    const auto rahmenPixel = [&] { return pixelIn(name->grab().toImage(), rot, linkerRand); };
    // The baseline: with no red in the strip now, any red found later comes from the outline.
    QCOMPARE(rahmenPixel(), 0);

    seite->findChild<QPushButton*>(QStringLiteral("speichernButton"))->click();
    QCOMPARE(name->fehler(), QStringLiteral("Bitte einen Benutzernamen eingeben"));
    // At least one red pixel per row on average: a strip 24 high has 48 pixels, of which 24 must
    // be red.
    QVERIFY2(rahmenPixel() >= linkerRand.height(), "red outline left of the input");

    // Corrected: outline and message go at once, before the next save.
    QTest::keyClicks(name->eingabe(), QStringLiteral("M"));
    QCOMPARE(name->fehler(), QString());
    QCOMPARE(rahmenPixel(), 0);
    // Wrong again: they come back, as the field stays watched.
    QTest::keyClick(name->eingabe(), Qt::Key_Backspace);
    QCOMPARE(name->fehler(), QStringLiteral("Bitte einen Benutzernamen eingeben"));
    QVERIFY(rahmenPixel() > 0);

    // "Zurücksetzen" clears them and ends the watch.
    seite->zuruecksetzen();
    QCOMPARE(name->fehler(), QString());
    QTest::keyClicks(name->eingabe(), QStringLiteral("x"));
    QTest::keyClick(name->eingabe(), Qt::Key_Backspace);
    // The field is empty again, just as when it was reported above, yet stays without a message
    // because no save has failed since the reset.
    QCOMPARE(name->fehler(), QString());

    // A drop-down is watched the same way.
    FormularFeld* pruefung = feld(seite, QStringLiteral("pruefung"));
    pruefung->setText(QString());
    seite->speichern();
    QCOMPARE(pruefung->fehler(), QStringLiteral("Art der Prüfung"));
    pruefung->auswahl()->setCurrentIndex(1);
    QCOMPARE(pruefung->fehler(), QString());
}

void TestFormularVerhalten::nachpruefenSchreibtNichtUm()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerHinzufuegen);
    FormularFeld* satz = feld(seite, QStringLiteral("stundensatz"));
    tippe(seite, QStringLiteral("stundensatz"), QStringLiteral("x"));
    // The failed save is what starts the watch on this field; the typing below is then judged at
    // each change.
    seite->speichern();
    QVERIFY(!satz->fehler().isEmpty());
    // While typing the check only judges; the comma stays as typed.
    tippe(seite, QStringLiteral("stundensatz"), QStringLiteral("19,5"));
    QCOMPARE(satz->fehler(), QString());
    QCOMPARE(satz->text(), QStringLiteral("19,5"));
    // Behind the fourth character, where typing left it. Rewriting the text during the check could
    // move it and disturb further input.
    QCOMPARE(satz->zeile()->cursorPosition(), 4);
}

void TestFormularVerhalten::langeWerteVonVorn()
{
    FensterUmgebung u;
    const QString lang = QStringLiteral("Am Langen Weg zwischen Kirche und Pfarrhaus hinter dem Friedhof 12");
    const qint64 id = u.benutzer(QStringLiteral("Maxi"), lang);
    // Narrow enough that the street cannot fit; the check of the text's width further down makes
    // sure of it.
    u.navigator.resize(480, 700);
    // Eight lines, more than the three the field shows, so a view scrolled to the end would be
    // noticed.
    u.db().execute(QStringLiteral("UPDATE Benutzer SET bemerkung = ? WHERE benutzer_id = ?"),
                   {QString(QStringLiteral("Zeile\n")).repeated(8), id});
    bearbeiteBenutzerNr = id;
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerBearbeiten);
    QLineEdit* strasse = feld(seite, QStringLiteral("strasse"))->zeile();
    QCOMPARE(strasse->text(), lang);
    QVERIFY(strasse->fontMetrics().horizontalAdvance(lang) > strasse->width()); // really too long
    // QLineEdit::setText leaves the cursor at the end and so shows the end of a long text;
    // position 0 brings the beginning into view.
    QCOMPARE(strasse->cursorPosition(), 0);
    QPlainTextEdit* bemerkung = feld(seite, QStringLiteral("bemerkung"))->mehrzeilig();
    QCOMPARE(bemerkung->textCursor().position(), 0);
    QCOMPARE(bemerkung->verticalScrollBar()->value(), 0);
}

// A stored text too long to lay out in an input: its beginning is shown,
// read-only; saving keeps it whole until "Text leeren" replaces it.
void TestFormularVerhalten::ueberlangeWerteBleibenGanz()
{
    FensterUmgebung u;
    // Nine UTF-16 units per repeat: two for the emoji, five letters and two spaces, times 2000.
    const QString lang = QString::fromUtf8("🎹 Orgel ").repeated(2000); // 18 000 characters
    const qint64 id = u.benutzer(QStringLiteral("Maxi"), lang);
    u.db().execute(QStringLiteral("UPDATE Benutzer SET bemerkung = ? WHERE benutzer_id = ?"), {lang, id});
    bearbeiteBenutzerNr = id;
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerBearbeiten);
    FormularFeld* strasse = feld(seite, QStringLiteral("strasse"));
    FormularFeld* bemerkung = feld(seite, QStringLiteral("bemerkung"));
    for (FormularFeld* f : {strasse, bemerkung}) {
        QVERIFY(f->istLangerText());
        // text() hands out the whole value although the input shows only a part, so code reading
        // the field does not get the shortened text.
        QCOMPARE(f->text(), lang);
        QVERIFY(f->leerenButton()->isVisible());
        auto* hinweis = f->findChild<QWidget*>(f->objectName() + QStringLiteral("Lang"));
        QVERIFY(hinweis && hinweis->isVisible());
        QVERIFY(f->eingabe()->accessibleDescription().contains(QStringLiteral("18.000 Zeichen")));
    }
    QVERIFY(strasse->zeile()->isReadOnly());
    QVERIFY(strasse->zeile()->text().size() <= KurzText::zeile + 1);
    // The last shown character is left out of the comparison, as it may mark the cut; what remains
    // must be the true beginning of the stored text. This is also why one character above the
    // limit is allowed.
    QVERIFY(lang.startsWith(strasse->zeile()->text().chopped(1)));
    QVERIFY(bemerkung->mehrzeilig()->isReadOnly());

    // Changes another field, so that the save writes the record while both long texts are left
    // alone.
    tippe(seite, QStringLiteral("ort"), QStringLiteral("Tavik"));
    seite->speichern();
    ResultRow zeile = u.db()
                          .query(QStringLiteral("SELECT strasse, bemerkung, ort FROM Benutzer WHERE "
                                                "benutzer_id = ?"),
                                 {id})
                          .value(0);
    QCOMPARE(zeile[QStringLiteral("strasse")].toText(), lang);
    QCOMPARE(zeile[QStringLiteral("bemerkung")].toText(), lang);
    QCOMPARE(zeile[QStringLiteral("ort")].toText(), QStringLiteral("Tavik"));

    seite = u.oeffne<BenutzerAddSeite>(Route::benutzerBearbeiten);
    // The old pointers belong to the page closed by the save, so the field is fetched again from
    // the new page before use.
    strasse = feld(seite, QStringLiteral("strasse"));
    strasse->leerenButton()->click();
    QVERIFY(!strasse->istLangerText());
    QVERIFY(!strasse->zeile()->isReadOnly());
    QCOMPARE(strasse->text(), QString());
    QVERIFY(!strasse->leerenButton()->isVisible());
    QTest::keyClicks(strasse->zeile(), QStringLiteral("Kirchweg 3"));
    seite->speichern();
    zeile = u.db()
                .query(QStringLiteral("SELECT strasse, bemerkung FROM Benutzer WHERE benutzer_id = ?"), {id})
                .value(0);
    QCOMPARE(zeile[QStringLiteral("strasse")].toText(), QStringLiteral("Kirchweg 3"));
    // Emptying works per field: the remark was not emptied and has to survive this second save
    // whole.
    QCOMPARE(zeile[QStringLiteral("bemerkung")].toText(), lang);
}

void TestFormularVerhalten::bemerkungenDreiZeilenHoch()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerHinzufuegen);
    QPlainTextEdit* bemerkung = feld(seite, QStringLiteral("bemerkung"))->mehrzeilig();
    const int zeile = bemerkung->fontMetrics().lineSpacing();
    // Height left for text, without frame and document margin on both sides. A height of 68, frame
    // 1 and margin 4 leave 58; at 17 per line that holds three lines (51) but not four (68).
    const int innen =
        bemerkung->height() - 2 * bemerkung->frameWidth() - 2 * int(bemerkung->document()->documentMargin());
    QVERIFY2(innen >= 3 * zeile && innen < 4 * zeile,
             qPrintable(QStringLiteral("%1 für Zeilen zu %2").arg(innen).arg(zeile)));

    FeldArt art;
    art.objektName = QStringLiteral("zwei");
    art.eingabe = FeldArt::Eingabe::Mehrzeilig;
    art.zeilen = 2;
    FormularFeld zwei(art);
    // The field was never shown, so its height has to be fixed on construction. Half a line of
    // difference is enough, which leaves room for rounding.
    QVERIFY(zwei.mehrzeilig()->height() < bemerkung->height() - zeile / 2);
}

// Builds 42 rows: nine pairs and six marking colours on two backgrounds, for each of the two
// palettes. Text has to reach 4.5, outlines and the focus ring 3.0.
void TestFormularVerhalten::kontrast_data()
{
    QTest::addColumn<QColor>("vorne");
    QTest::addColumn<QColor>("hinten");
    QTest::addColumn<double>("mindestens");
    for (const bool dunkel : {false, true}) {
        const QPalette p = dunkel ? Theme::dunkel() : Theme::hell();
        const QString t = dunkel ? QStringLiteral("dunkel: ") : QStringLiteral("hell: ");
        const QColor fenster = p.color(QPalette::Window), basis = p.color(QPalette::Base);
        // Placeholder text may be partly transparent, so the colour really seen depends on what
        // lies behind it; it is mixed with each background before the ratio is taken.
        const QColor grau = KontrastFarben::ueber(p.color(QPalette::PlaceholderText), fenster);
        const QColor grauInFeld = KontrastFarben::ueber(p.color(QPalette::PlaceholderText), basis);
        QTest::newRow(qPrintable(t + "Text")) << p.color(QPalette::WindowText) << fenster << 4.5;
        QTest::newRow(qPrintable(t + "Zähler, Fußzeile")) << grau << fenster << 4.5;
        QTest::newRow(qPrintable(t + "Hinweis im Feld")) << grauInFeld << basis << 4.5;
        QTest::newRow(qPrintable(t + "Fehlermeldung")) << FehlerText::farbe(p) << fenster << 4.5;
        QTest::newRow(qPrintable(t + "Link")) << p.color(QPalette::Link) << fenster << 4.5;
        QTest::newRow(qPrintable(t + "Feldrahmen/Fenster")) << KontrastFarben::rahmen(p) << fenster << 3.0;
        QTest::newRow(qPrintable(t + "Feldrahmen/Feld")) << KontrastFarben::rahmen(p) << basis << 3.0;
        QTest::newRow(qPrintable(t + "Fehlerrahmen")) << FormularFeld::fehlerRahmenFarbe(p) << fenster << 3.0;
        QTest::newRow(qPrintable(t + "Fokusring")) << p.color(QPalette::Highlight) << fenster << 3.0;
        // The drop-downs' marking colours (default user and employer, the pay
        // rate groups), in the closed field and in the open list.
        for (const QString& gruppe :
             {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("I"), QStringLiteral("V"),
              QStringLiteral("Benutzer"), QStringLiteral("Gemeinde")}) {
            // The two default markings are no pay rate groups and have fixed colours. A group
            // without a colour of its own is tested as black.
            const QColor farbe = gruppe == QStringLiteral("Benutzer") ? QColor(0x4CAF50)
                                 : gruppe == QStringLiteral("Gemeinde")
                                     ? QColor(0x2196F3)
                                     : setEntgeltgruppeStyle(gruppe).value_or(Qt::black);
            // Button lies behind the closed field, Base behind the open list. lesbar gets the
            // background too, so its result holds for that one only and is asked for anew.
            for (const QPalette::ColorRole rolle : {QPalette::Button, QPalette::Base})
                QTest::newRow(
                    qPrintable(t + "Auswahl " + gruppe + (rolle == QPalette::Button ? " zu" : " offen")))
                    << KontrastFarben::lesbar(farbe, p.color(rolle)) << p.color(rolle) << 4.5;
        }
    }
}

void TestFormularVerhalten::kontrast()
{
    QFETCH(QColor, vorne);
    QFETCH(QColor, hinten);
    QFETCH(double, mindestens);
    const qreal ist = KontrastFarben::verhaeltnis(vorne, hinten);
    // The message names both colours and the ratio, such as "#767676 auf #ffffff: 4.54:1", so a
    // failing row can be judged without running it again.
    QVERIFY2(
        ist >= mindestens,
        qPrintable(QStringLiteral("%1 auf %2: %3:1").arg(vorne.name(), hinten.name()).arg(ist, 0, 'f', 2)));
}

void TestFormularVerhalten::fokusRingAufCheckboxUndSymbolKnopf()
{
    FensterUmgebung u;
    const qint64 id = u.benutzer(QStringLiteral("Maxi"));
    auto* liste = u.oeffne<BenutzerSeite>(Route::benutzer);
    // The card may appear only after the page has opened, so the test waits for it before fetching
    // the pointer.
    QTRY_VERIFY(liste->findChild<StammdatenKarte*>(QStringLiteral("karte_%1").arg(id)));
    auto* karte = liste->findChild<StammdatenKarte*>(QStringLiteral("karte_%1").arg(id));
    u.navigator.activateWindow();
    // hasFocus() stays false in an inactive window, so the loop below would time out without this.
    QVERIFY(QTest::qWaitForWindowActive(&u.navigator));
    const QColor fokus = u.navigator.palette().color(QPalette::Highlight);
    // The title bar's back arrow too: a flat tool button without a ring of its own.
    QWidget* pfeil = liste->parentWidget()->findChild<QToolButton*>(QStringLiteral("zurueckButton"));
    for (QWidget* w :
         {karte->teil(StammdatenKarte::Teil::Default), karte->teil(StammdatenKarte::Teil::Loeschen), pfeil}) {
        // Gives a picture without the ring first. Parts of the widget may have the ring's colour
        // already, so only the increase says anything.
        w->clearFocus();
        const int ohne = pixelIn(w->grab().toImage(), fokus);
        // Focus as if by the Tab key, since a style may draw the ring for keyboard focus only.
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus());
        const int mit = pixelIn(w->grab().toImage(), fokus);
        // Twenty more pixels than without focus: with 3 before, at least 23 are needed, so a few
        // stray ones do not pass as a ring.
        QVERIFY2(mit >= ohne + 20,
                 qPrintable(QStringLiteral("%1: %2 -> %3").arg(w->objectName()).arg(ohne).arg(mit)));
    }
}

void TestFormularVerhalten::langerDialogTitelBrichtUm()
{
    QWidget fenster;
    fenster.resize(800, 600);
    fenster.show();
    const QString titel = QStringLiteral("Benutzer „Maximiliane Mustermann-Überlänge aus dem schönen "
                                         "Kirchspiel Lindmoos-Osvarbund“ wirklich löschen?");
    bool gewickelt = false, ganzSichtbar = false;
    QColor loeschenFarbe;
    Frage frage;
    // The dialog can be measured only while it is open, so the lambda copies its findings into
    // locals that outlive the call below.
    frage.beantworte(QStringLiteral("abbruchButton"), [&](QDialog* dialog) {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("dialogTitel"));
        gewickelt = label->wordWrap() && label->height() >= 2 * label->fontMetrics().height();
        // The height is as good as unlimited, so the result tells how much the wrapped text needs
        // at the label's real width.
        const QRect noetig = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                               Qt::TextWordWrap, label->text());
        ganzSichtbar = label->height() >= noetig.height() && label->geometry().right() < dialog->width();
        loeschenFarbe = dialog->findChild<QPushButton*>(QStringLiteral("loeschenButton"))
                            ->palette()
                            .color(QPalette::Button);
    });
    QVERIFY(!loeschenJaNeinDialog(&fenster, titel, QStringLiteral("Inhalt")));
    // Also proves that the dialog was seen; otherwise the locals checked next would still hold
    // their initial values.
    QCOMPARE(frage.titel, titel);
    QVERIFY(gewickelt);
    QVERIFY(ganzSichtbar);
    // "Löschen" is red: a destructive action.
    QVERIFY2(loeschenFarbe.red() > 2 * loeschenFarbe.green() &&
                 loeschenFarbe.red() > 2 * loeschenFarbe.blue(),
             qPrintable(loeschenFarbe.name()));
    // White on this red has to reach the same ratio as the text rows in kontrast_data.
    QVERIFY(KontrastFarben::verhaeltnis(loeschenFarbe, Qt::white) >= 4.5);
}

void TestFormularVerhalten::deutscheTooltipsUndLizenzseite()
{
    FensterUmgebung u;
    const qint64 id = u.benutzer(QStringLiteral("Maxi"));
    auto* liste = u.oeffne<BenutzerSeite>(Route::benutzer);
    QTRY_VERIFY(liste->findChild<StammdatenKarte*>(QStringLiteral("karte_%1").arg(id)));
    auto* karte = liste->findChild<StammdatenKarte*>(QStringLiteral("karte_%1").arg(id));
    QWidget* box = karte->teil(StammdatenKarte::Teil::Default);
    QCOMPARE(box->accessibleName(), QStringLiteral("Default: Maxi"));
    QCOMPARE(box->toolTip(),
             QStringLiteral("Default: wird auf der Seite zur Erfassung der Diensteinsätze vorausgewählt"));
    QCOMPARE(karte->teil(StammdatenKarte::Teil::Bearbeiten)->toolTip(), QStringLiteral("Bearbeiten"));
    QCOMPARE(karte->teil(StammdatenKarte::Teil::Loeschen)->toolTip(), QStringLiteral("Löschen (Entf)"));

    LizenzDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* komponenten = dialog.findChild<QListWidget*>(QStringLiteral("komponentenListe"));
    // Selecting an entry fills the text pane read next; the Qt entry is expected in the first row.
    komponenten->setCurrentRow(0);
    const QString qt = dialog.findChild<QPlainTextEdit*>(QStringLiteral("lizenzText"))->toPlainText();
    QVERIFY2(qt.contains(QStringLiteral("Qt wird unter den Bedingungen")), qPrintable(qt));
    QVERIFY(qt.contains(QStringLiteral("Der vollständige Lizenztext steht in")));
    QVERIFY(!qt.contains(QStringLiteral("is used under")));
    // Every entry is shown whole: its wrapped text fits its row.
    for (int i = 0; i < komponenten->count(); ++i) {
        QListWidgetItem* eintrag = komponenten->item(i);
        const QRect zeile = komponenten->visualItemRect(eintrag);
        // Measures the wrapped text a little narrower than the view, which allows for the space
        // around an entry, so the needed height is estimated high rather than low.
        const QRect noetig = komponenten->fontMetrics().boundingRect(
            QRect(0, 0, komponenten->viewport()->width() - 8, 10000), Qt::TextWordWrap, eintrag->text());
        QVERIFY2(zeile.height() >= noetig.height() && zeile.right() <= komponenten->viewport()->width(),
                 qPrintable(QStringLiteral("%1: Zeile %2×%3, nötig %4×%5, Breite %6")
                                .arg(eintrag->text())
                                .arg(zeile.width())
                                .arg(zeile.height())
                                .arg(noetig.width())
                                .arg(noetig.height())
                                .arg(komponenten->viewport()->width())));
    }
}

void TestFormularVerhalten::hilfeblaseMitMaskeStattDurchsichtigkeit()
{
    FensterUmgebung u;
    auto* seite = u.oeffne<BenutzerAddSeite>(Route::benutzerHinzufuegen);
    InfoButton* info = feld(seite, QStringLiteral("stufe"))->infoButton();
    info->click();
    QTRY_VERIFY(info->bubble());
    HelpBubble* bubble = info->bubble();
    // The shape has to come from the mask alone; a translucent window would depend on the
    // desktop's compositing.
    QVERIFY(!bubble->testAttribute(Qt::WA_TranslucentBackground));
    const QRegion maske = bubble->mask();
    QVERIFY(!maske.isEmpty());
    // The rounded corners and the space beside the tip are cut away.
    QVERIFY(!maske.contains(QPoint(0, 0)));
    QVERIFY(!maske.contains(QPoint(bubble->width() - 1, 0)));
    QVERIFY(!maske.contains(QPoint(0, bubble->height() - 1)));
    QVERIFY(maske.contains(bubble->rect().center()));
    // The outline is drawn inside what the mask keeps: along the top edge
    // the pixels are the outline's, not the fill's.
    const QImage bild = bubble->grab().toImage();
    const QColor fuellung = bubble->palette().color(QPalette::ToolTipBase);
    // The top three rows, from 20 pixels in on the left to 40 before the right edge, clear of the
    // rounded corners.
    const QRect oben(20, 0, bubble->width() - 60, 3);
    // At least about half a line of pixels must differ from the fill: a bubble 260 wide gives 200
    // × 3 = 600 pixels, of which fewer than 500 may be fill.
    QVERIFY(pixelIn(bild, fuellung, oben) < oben.width() * oben.height() - oben.width() / 2);
    bubble->close();
}

// Supplies main() with the QApplication the widgets need. The class is declared in a .cpp, so the
// moc output for its Q_OBJECT is included below it.
QTEST_MAIN(TestFormularVerhalten)
#include "test_formular_verhalten.moc"
