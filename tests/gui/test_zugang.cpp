/*
 * Checks the accessible names, roles and descriptions of the program's controls, the keys that
 * work on them, and how disabled buttons and the focus ring are drawn. Most tests build a window
 * of their own, fill its database through fuelleFuerZugang, open the home screen and push other
 * screens over it. Controls are found by object name and read through their accessible interface.
 * The edit screens are told what to edit through global variables, which are set before the push
 * and reset before each test. Application style and palette are shared as well, so the order of
 * the tests matters.
 */
#include "bausteine/datum_zeit_auswahl.h"
#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"
#include "bausteine/hervorgehobener_button.h"
#include "bausteine/kontrast_farben.h"
#include "bausteine/seiten_menue.h"
#include "screens/home/alle_dienste_seite.h"
#include "screens/home/diensteinsatz_formular.h"
#include "shell/enter_drueckt_knopf.h"
#include "shell/kontrast_stil.h"
#include "shell/route_namen.h"
#include "shell/theme.h"
#include "stammdaten_griffe.h"
#include "test_umgebung.h"
#include "vars_und_consts.h"
#include "zugang_griffe.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

// What a screen reader finds in the program, read through the accessible
// interfaces as the desktop's bridge reads them, and the keys it relies on.

namespace {

// What a reader says a control is called. A drop-down's name is its chosen
// entry on this desktop; what it is comes from the label it is labelled by.
QString hoerbarerName(QAccessibleInterface* i)
{
    // The relation yields pairs of an interface and a relation, and only the first label counts. A
    // drop-down without a label gets an empty name, so the comparison with the expected name fails
    // instead of passing on its chosen entry.
    if (i->role() == QAccessible::ComboBox) {
        const auto labels = i->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return i->text(QAccessible::Name);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() before each one. A
// new test belongs above fokusRingAbDemErstenMoment, which changes the style for whatever follows
// it.
class TestZugang : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void namenUndRollen();
    void leereDatenbankSagtWasFehlt();
    void escapeSchliesstNurDasInnerste();
    void enterDruecktDenKnopf();
    void kalenderSagtDenGanzenTag();
    void strgSSpeichertVonJedemKnopf();
    void zeileHatEinenLauf();
    // A disabled main button ("Wiederherstellen" with no backup) looks like
    // any other disabled button, not like the one to press.
    void gesperrterHauptknopfSiehtGesperrtAus();
    void fokusRingAbDemErstenMoment();
};

void TestZugang::initTestCase()
{
    // Runs once, before the first test creates a window, so the setup holds for the whole run.
    // enterDruecktDenKnopf depends on it.
    EnterDruecktKnopf::einrichten();
}

void TestZugang::init()
{
    // Tests assign globals such as bearbeiteDienstNr, and a value left behind would otherwise
    // reach the next test.
    TestUmgebung::globaleZuruecksetzen();
}

// Walks one table through several screens and compares each control's role, name and description.
// Rows of the same route should stay together, because a screen is changed only where the route
// differs from the row before.
void TestZugang::namenUndRollen()
{
    FensterUmgebung u;
    // The expected texts below rest on this stock: one user, one pay rate and one employer.
    // Another entry here would change counts such as "Insgesamt 1 Benutzer".
    const ZugangsBestand b = fuelleFuerZugang(u);
    bearbeiteDienstNr = b.dienst;

    struct Zeile {
        QString route; // "" for the home screen
        QString pfad;
        QAccessible::Role rolle;
        QString name;
        QString beschreibung = {}; // a part of it; "" checks nothing
    };
    // The slash at the end lets the parts of the card be appended. For id 7 this is "karte_7/",
    // which gives "karte_7/loeschenButton", while chopped(1) takes the slash off again for the
    // card itself.
    const QString karte = QStringLiteral("karte_%1/").arg(b.trauung);
    const QList<Zeile> tabelle = {
        {{},
         QStringLiteral("dienstbeginn/eingabe"),
         QAccessible::EditableText,
         QStringLiteral("Dienstbeginn")},
        {{},
         QStringLiteral("dienstbeginn/waehlen"),
         QAccessible::Button,
         QStringLiteral("Kalender für Dienstbeginn öffnen")},
        {{},
         QStringLiteral("dienstbeginn/loeschen"),
         QAccessible::Button,
         QStringLiteral("Dienstbeginn löschen")},
        {{}, QStringLiteral("dienstende/eingabe"), QAccessible::EditableText, QStringLiteral("Dienstende")},
        {{},
         QStringLiteral("dienstende/waehlen"),
         QAccessible::Button,
         QStringLiteral("Kalender für Dienstende öffnen")},
        {{},
         QStringLiteral("benutzerAuswahl"),
         QAccessible::ComboBox,
         QStringLiteral("Benutzer"),
         QStringLiteral("Insgesamt 1 Benutzer")},
        {{},
         QStringLiteral("entgeltAuswahl"),
         QAccessible::ComboBox,
         QStringLiteral("Vergütungstabelle"),
         QStringLiteral("Insgesamt 1 Pauschalvergütung")},
        {{}, QStringLiteral("kmEingabe"), QAccessible::EditableText, QStringLiteral("Entfernungskilometer")},
        {{}, QStringLiteral("bemerkungEingabe"), QAccessible::EditableText, QStringLiteral("Bemerkungen")},
        {{}, QStringLiteral("startMenue/eintraege"), QAccessible::List, QStringLiteral("Hauptmenü")},
        {{}, QStringLiteral("endMenue/eintraege"), QAccessible::List, QStringLiteral("Weitere Aktionen")},
        {Route::dienstBearbeiten, QStringLiteral("dienstbeginn/eingabe"), QAccessible::EditableText,
         QStringLiteral("Dienstbeginn")},
        {Route::dienstBearbeiten, QStringLiteral("dienstende/loeschen"), QAccessible::Button,
         QStringLiteral("Dienstende löschen")},
        {Route::excelExport, QStringLiteral("exportAb/eingabe"), QAccessible::EditableText,
         QStringLiteral("Export ab Datum")},
        {Route::excelExport, QStringLiteral("exportBis/waehlen"), QAccessible::Button,
         QStringLiteral("Kalender für Export bis Datum öffnen")},
        {Route::pdfExport, QStringLiteral("exportButton"), QAccessible::Button,
         QStringLiteral("Daten exportieren"), QStringLiteral("PDF-Datei erstellen")},
        {Route::entgelttabelle, QStringLiteral("kartenListe"), QAccessible::List,
         QStringLiteral("Entgelt/Vergütung verwalten")},
        {Route::entgelttabelle, karte.chopped(1), QAccessible::ListItem,
         QStringLiteral("Gruppe D, Trauung mehr als 45 Min., 2,25 Stunden")},
        {Route::entgelttabelle, karte + QStringLiteral("loeschenButton"), QAccessible::Button,
         QStringLiteral("Trauung mehr als 45 Min. löschen"),
         QStringLiteral("Gruppe D, Trauung mehr als 45 Min., 2,25 Stunden")},
        {Route::entgelttabelle, karte + QStringLiteral("bearbeitenButton"), QAccessible::Button,
         QStringLiteral("Trauung mehr als 45 Min. bearbeiten")},
        {Route::entgelttabelle, karte + QStringLiteral("defaultCheckBox"), QAccessible::CheckBox,
         QStringLiteral("Default: Trauung mehr als 45 Min."),
         QStringLiteral("auf der Seite zur Erfassung der Diensteinsätze vorausgewählt")},
        {Route::benutzer, QStringLiteral("karte_%1").arg(b.anna), QAccessible::ListItem,
         QStringLiteral("%1 - Anna Berg, Lindenweg 3, Tavik").arg(b.anna)},
        {Route::benutzer, QStringLiteral("karte_%1/loeschenButton").arg(b.anna), QAccessible::Button,
         QStringLiteral("Anna Berg löschen")},
        {Route::gemeinde, QStringLiteral("kartenListe"), QAccessible::List,
         QStringLiteral("Dienstgeber verwalten")},
    };

    // The home screen stays at the bottom throughout, and the first rows with their empty route
    // are read on it.
    AlleDiensteSeite* home = frischeHome(u);
    // The menus are made when first opened.
    home->startMenue();
    home->endMenue();
    QString offen;
    for (const Zeile& z : tabelle) {
        // offen starts empty like the route of the home rows, so nothing is pushed until the first
        // row with a route of its own.
        if (z.route != offen) {
            // The previous screen goes before the next one comes, so at most one lies over the
            // home screen and oberste() is the one the row means.
            if (!offen.isEmpty())
                u.navigator.pop(u.navigator.oberste());
            if (!z.route.isEmpty())
                QVERIFY2(u.navigator.push(z.route), qPrintable(z.route));
            offen = z.route;
            // Lets the new screen handle its pending events before its controls are looked up.
            QCoreApplication::processEvents();
        }
        // Route and path together name the failing row, since all rows run in the same loop.
        const QString wo = z.route + QLatin1Char(' ') + z.pfad;
        // The home screen's menus lie over the whole window, not in the screen.
        QWidget* w = findeUnter(
            z.route.isEmpty() ? static_cast<QWidget*>(&u.navigator) : u.navigator.oberste(), z.pfad);
        QVERIFY2(w, qPrintable(wo));
        QAccessibleInterface* i = zugang(w);
        QVERIFY2(i, qPrintable(wo));
        // Compared by hand so that the message can carry the row and the role found, as a number.
        QVERIFY2(i->role() == z.rolle, qPrintable(wo + QStringLiteral(": Rolle %1").arg(int(i->role()))));
        QCOMPARE(hoerbarerName(i), z.name);
        // Only a part has to match. An empty string is contained in any text, which is why rows
        // without a description pass here.
        QVERIFY2(i->text(QAccessible::Description).contains(z.beschreibung),
                 qPrintable(wo + QStringLiteral(": ") + i->text(QAccessible::Description)));
    }

    // The lists count their entries only: the menu's divider is none, and the
    // pay-rate list holds its one card.
    QAccessibleInterface* tabellenListe =
        zugang(findeUnter(u.navigator.oberste(), QStringLiteral("kartenListe")));
    // The screen on top is still that of the table's last row. Rows added at the end must
    // therefore leave a screen with a kartenListe of one card open, or this lookup and count have
    // to change.
    QCOMPARE(tabellenListe->childCount(), 1);
    u.navigator.pop(u.navigator.oberste());
    auto* menue = u.navigator.findChild<SeitenMenue*>(QStringLiteral("startMenue"));
    QAccessibleInterface* eintraege = zugang(menue->liste());
    // Equal counts mean the reader meets as many entries as the list widget holds. The loop below
    // then shows that none of them is an empty line standing in for a divider.
    QCOMPARE(eintraege->childCount(), menue->liste()->count());
    for (int zeile = 0; zeile < menue->liste()->count(); ++zeile)
        QVERIFY(!menue->liste()->item(zeile)->text().isEmpty());
}

void TestZugang::leereDatenbankSagtWasFehlt()
{
    // Nothing is filled in here, so the drop-downs have no entries and must explain why.
    FensterUmgebung u;
    frischeHome(u);
    QWidget* benutzer = findeUnter(u.navigator.oberste(), QStringLiteral("benutzerAuswahl"));
    const QString beschreibung = zugang(benutzer)->text(QAccessible::Description);
    // The start of the text fixes the order in which it is heard: first what is missing, then the
    // count, then the hint beginning with "Sobald".
    QVERIFY2(beschreibung.startsWith(QStringLiteral("Kein Benutzer angelegt. Insgesamt 0 Benutzer. Sobald")),
             qPrintable(beschreibung));
    // The hint is read once, with the first drop-down that waits.
    QWidget* gemeinde = findeUnter(u.navigator.oberste(), QStringLiteral("gemeindeAuswahl"));
    QVERIFY(!zugang(gemeinde)->text(QAccessible::Description).contains(QStringLiteral("Sobald")));
}

// Escape is pressed at three depths in turn: in the calendar popup, in a drop-down's open list and
// on the screen itself. Only the last may leave the screen.
void TestZugang::escapeSchliesstNurDasInnerste()
{
    FensterUmgebung u;
    const ZugangsBestand b = fuelleFuerZugang(u);
    bearbeiteDienstNr = b.dienst;
    frischeHome(u);
    Seite* seite = u.navigator.push(Route::dienstBearbeiten);
    QCoreApplication::processEvents();
    auto* beginn = seite->findChild<DatumZeitFeld*>(QStringLiteral("dienstbeginn"));
    beginn->eingabe()->setFocus();
    // F4 in the line opens the calendar popup, so the test needs no mouse.
    QTest::keyClick(beginn->eingabe(), Qt::Key_F4);
    // A QPointer turns null if the popup is deleted on closing. The check after Escape can thus
    // accept both a deleted popup and a hidden one.
    QPointer<QWidget> popup = QApplication::activePopupWidget();
    QVERIFY(qobject_cast<DatumZeitAuswahl*>(popup.data()));
    // Real key presses go to the widget with the focus inside the popup. The popup itself receives
    // the key only when it has no such widget.
    QWidget* imPopup = popup->focusWidget() ? popup->focusWidget() : popup.data();

    QTest::keyClick(imPopup, Qt::Key_Escape);
    QTRY_VERIFY(!popup || !popup->isVisible());
    QCOMPARE(u.navigator.oberste(), seite);
    // The value is still that of the stored service, so closing with Escape took nothing over from
    // the calendar.
    QCOMPARE(beginn->wert(), std::optional<QDateTime>(QDateTime(QDate(2025, 3, 15), QTime(10, 0))));

    // The drop-down's list the same way; then Escape leaves the screen.
    auto* gemeinde = seite->findChild<QComboBox*>(QStringLiteral("gemeindeAuswahl"));
    QVERIFY(gemeinde);
    gemeinde->setFocus();
    gemeinde->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget* liste = QApplication::activePopupWidget();
    QTest::keyClick(liste->focusWidget() ? liste->focusWidget() : liste, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(u.navigator.oberste(), seite);

    // With its list closed the drop-down has no use for the key, and the screen closes. A depth of
    // 1 means only the home screen is left.
    QTest::keyClick(gemeinde, Qt::Key_Escape);
    QTRY_COMPARE(u.navigator.tiefe(), 1);
}

void TestZugang::enterDruecktDenKnopf()
{
    FensterUmgebung u;
    fuelleFuerZugang(u);
    AlleDiensteSeite* seite = frischeHome(u);
    DiensteinsatzFormular* f = seite->formular();
    // The value is there to be cleared: an empty field after Enter shows that the reset button was
    // really pressed.
    f->beginn()->setWert(QDateTime(QDate(2025, 4, 1), QTime(9, 0)));
    auto* zuruecksetzen = f->findChild<QPushButton*>(QStringLiteral("zuruecksetzenButton"));
    zuruecksetzen->setFocus();
    QTest::keyClick(zuruecksetzen, Qt::Key_Return);
    QTRY_VERIFY(!f->beginn()->wert());

    // Enter in a line stays the line's: the form's own "next field".
    f->beginn()->setWert(QDateTime(QDate(2025, 4, 1), QTime(9, 0)));
    f->km()->zeile()->setFocus();
    QTest::keyClick(f->km()->zeile(), Qt::Key_Return);
    // A check that nothing happens cannot be polled, as QTRY_VERIFY would succeed at once. The
    // wait gives a wrongly triggered reset time to clear the start.
    QTest::qWait(50);
    QVERIFY(f->beginn()->wert());
}

// Each day of the grid is named in full, the days of the months before and
// after included; a move names the day it reached.
void TestZugang::kalenderSagtDenGanzenTag()
{
    // The chosen day, Sunday 16 March 2025, lies at the end of a week, so one step to the right
    // has to change the row as well. The limits are far enough away not to stop any move made
    // here.
    DatumZeitAuswahl auswahl(QDateTime(QDate(2025, 3, 16), QTime(10, 0)),
                             QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
                             QDateTime(QDate(2100, 1, 1), QTime(0, 0)), nullptr);
    auswahl.show();
    QVERIFY(QTest::qWaitForWindowExposed(&auswahl));
    // This is the object name Qt gives the table inside its calendar widget. The check below
    // catches a Qt that names it otherwise.
    auto* tage = auswahl.kalender()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(tage);
    tage->setFocus(Qt::PopupFocusReason);
    QAccessibleInterface* gitter = zugang(tage);
    // Qt's table counts a row and a column for its headers: row r, column c
    // of the grid are child (r + 1) * 8 + c + 1.
    const auto zelle = [gitter](int zeile, int spalte) {
        // Eight columns are seven days and the header column. The 16th of March in row 3, column 6
        // is child (3 + 1) * 8 + 6 + 1 = 39.
        return gitter->child((zeile + 1) * 8 + spalte + 1)->text(QAccessible::Name);
    };
    // Row 0 of the grid holds the weekday names, so the weeks begin with row 1.
    QCOMPARE(zelle(0, 0), QStringLiteral("Montag"));
    // March 2025 begins on a Saturday. The first week shown therefore starts on 24 February, and
    // the sixth runs from 31 March to 6 April.
    QCOMPARE(zelle(1, 0), QStringLiteral("Montag, 24. Februar 2025"));
    QCOMPARE(zelle(3, 6), QStringLiteral("Sonntag, 16. März 2025"));
    QCOMPARE(zelle(6, 0), QStringLiteral("Montag, 31. März 2025"));
    QCOMPARE(zelle(6, 6), QStringLiteral("Sonntag, 6. April 2025"));

    QCOMPARE(gitter->focusChild()->text(QAccessible::Name), QStringLiteral("Sonntag, 16. März 2025"));
    // From Sunday in row 3 the step goes to Monday in row 4, column 0.
    QTest::keyClick(tage, Qt::Key_Right);
    QAccessibleInterface* tag = gitter->focusChild();
    QCOMPARE(tag->text(QAccessible::Name), QStringLiteral("Montag, 17. März 2025"));
    QVERIFY(tag->state().focused);
    // The focused child must also be found at its place in the grid: (4 + 1) * 8 + 0 + 1 = 41.
    QCOMPARE(gitter->indexOfChild(tag), (4 + 1) * 8 + 0 + 1);
    // A month on: the 17th of April stands elsewhere and is another entry.
    QTest::keyClick(tage, Qt::Key_PageDown);
    // In April the 17th is a Thursday, no longer a Monday, so it stands in another column. The
    // interface kept from March must then have lost its focused state.
    QCOMPARE(gitter->focusChild()->text(QAccessible::Name), QStringLiteral("Donnerstag, 17. April 2025"));
    QVERIFY(!tag->state().focused);
}

// Ctrl+S saves a form also while the title bar's back button has the
// keyboard, which lies beside the screen, not in it.
void TestZugang::strgSSpeichertVonJedemKnopf()
{
    FensterUmgebung u;
    const ZugangsBestand b = fuelleFuerZugang(u);
    frischeHome(u);
    bearbeiteGemeindeNr = -1;
    bearbeiteDienstNr = b.dienst;
    // One form is filled in anew and the other holds a stored service that is left unchanged. Both
    // must react to the same key.
    for (const QString& route : {Route::gemeindeHinzufuegen, Route::dienstBearbeiten}) {
        Seite* seite = u.navigator.push(route);
        QCoreApplication::processEvents();
        if (route == Route::gemeindeHinzufuegen)
            tippe(seite, QStringLiteral("name"), QStringLiteral("Kapelle"));
        // The search starts at the parent because the button is no child of the screen. A key
        // pressed on it does not pass through the screen on its way up.
        auto* zurueck = seite->parentWidget()->findChild<QWidget*>(QStringLiteral("zurueckButton"));
        QVERIFY2(zurueck, qPrintable(route));
        zurueck->setFocus(Qt::TabFocusReason);
        QTest::keyClick(zurueck, Qt::Key_S, Qt::ControlModifier);
        // Saving closes the form, so another screen on top is the sign that the key arrived. It
        // also puts the next pass back on the home screen.
        QTRY_VERIFY2(u.navigator.oberste() != seite, qPrintable(route));
    }
    // Leaving the screen alone would not prove that anything was saved. The row stands for the
    // first form, the message for the second.
    QCOMPARE(u.db().query(QStringLiteral("SELECT name FROM Gemeinde WHERE name = 'Kapelle'")).size(), 1);
    QCOMPARE(u.meldung(), QStringLiteral("Dienst wurde geändert"));
}

// Orca finds the text it speaks by joining the text's attribute runs; Qt's
// runs of no length left the last character out.
void TestZugang::zeileHatEinenLauf()
{
    FensterUmgebung u;
    fuelleFuerZugang(u);
    AlleDiensteSeite* seite = frischeHome(u);
    QAccessibleTextInterface* km = zugang(seite->formular()->km()->zeile())->textInterface();
    QVERIFY(km);
    // Fixes the text to two characters. Without this the loop below could pass over an empty line
    // without checking anything.
    QCOMPARE(km->text(0, km->characterCount()), QStringLiteral("12"));
    for (int stelle = 0; stelle < km->characterCount(); ++stelle) {
        int von = -1, bis = -1;
        km->attributes(stelle, &von, &bis);
        // Asked at position 0 or 1, the run has to be the whole text, from 0 up to but not
        // including 2. Starting from -1 shows up a call that sets neither end.
        QCOMPARE(std::pair(von, bis), std::pair(0, 2));
    }
}

// Draws the button enabled and disabled in both themes and compares one pixel of its background.
void TestZugang::gesperrterHauptknopfSiehtGesperrtAus()
{
    for (const QPalette& palette : {Theme::hell(), Theme::dunkel()}) {
        QApplication::setPalette(palette);
        HervorgehobenerButton knopf(QStringLiteral("Wiederherstellen"));
        knopf.resize(160, 36);
        // The pixel lies at half the width and 5 pixels below the top edge, well above the middle
        // of the 36 pixel high button. Each call grabs the button afresh, so it shows the current
        // state.
        const auto grund = [&knopf] { return knopf.grab().toImage().pixelColor(knopf.width() / 2, 5); };
        const QColor verfuegbar = grund();
        // Enabled, the button must stand out from the window. Otherwise the comparison after
        // disabling would say little about a change.
        QVERIFY(KontrastFarben::verhaeltnis(verfuegbar, palette.color(QPalette::Window)) > 1.5);
        knopf.setEnabled(false);
        // The colour must be exactly the palette's for disabled buttons, with nothing of the
        // highlight left.
        QCOMPARE(grund(), palette.color(QPalette::Disabled, QPalette::Button));
    }
}

void TestZugang::fokusRingAbDemErstenMoment()
{
    // Last of the tests: the style stays with the application.
    QApplication::setStyle(new KontrastStil);
    // Both themes are checked, since each palette yields its own ring colour.
    for (const QPalette& palette : {Theme::hell(), Theme::dunkel()}) {
        QApplication::setPalette(palette);
        const QColor ring = KontrastFarben::fokus(palette);
        // The ring may lie against any of these three backgrounds, so it needs enough contrast
        // with each.
        for (auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button})
            QVERIFY2(KontrastFarben::verhaeltnis(ring, palette.color(rolle)) >= 3.5,
                     qPrintable(QStringLiteral("%1 on %2: %3")
                                    .arg(ring.name(), palette.color(rolle).name())
                                    .arg(KontrastFarben::verhaeltnis(ring, palette.color(rolle)))));

        // A dialog's first button, focused without any key pressed, and a
        // multi-line field given the focus by the program.
        QDialog dialog;
        // The dialog owns its children and lives on the stack, so each theme starts with new
        // widgets that were created under its palette.
        auto* text = new QPlainTextEdit(&dialog);
        auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(text);
        layout->addWidget(knoepfe);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The casts give both entries the same type, which the braced list needs for the loop.
        for (QWidget* ziel :
             {static_cast<QWidget*>(knoepfe->button(QDialogButtonBox::Ok)), static_cast<QWidget*>(text)}) {
            // This reason stands for focus set by the program, not by Tab or a mouse click. A ring
            // that waits for a key press would be missing in the picture.
            ziel->setFocus(Qt::OtherFocusReason);
            // Focus arrives only once the window is active, which the window system may grant a
            // little later.
            QTRY_VERIFY(ziel->hasFocus());
            const QImage bild = ziel->grab().toImage();
            // The ring: two pixels deep at the middle of the left edge.
            const int y = bild.height() / 2;
            // Columns 0 and 1 are both checked, so a ring only one pixel deep fails. A ratio below
            // 1.3 allows for slight differences in the drawn colour.
            for (int x = 0; x < 2; ++x)
                QVERIFY2(KontrastFarben::verhaeltnis(bild.pixelColor(x, y), ring) < 1.3,
                         qPrintable(QStringLiteral("%1 at %2: %3 instead of %4")
                                        .arg(QString::fromLatin1(ziel->metaObject()->className()))
                                        .arg(x)
                                        .arg(bild.pixelColor(x, y).name(), ring.name())));
        }
    }
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code for the class, as that is declared in a source file.
QTEST_MAIN(TestZugang)
#include "test_zugang.moc"
