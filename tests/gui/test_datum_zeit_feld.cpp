/*
 * Drives a date-time input with real key, mouse and wheel events and checks its optional value,
 * displayed text, messages and signals. init() builds a fresh page for each test function and data
 * row and cleanup() destroys it, so nothing carries over. A typical test focuses the inner input,
 * types, compares value and typed text, then focuses the second edit, which makes the field
 * reformat its text and report its check. The calendar tests find the popup as a child of the
 * field and send keys to whichever widget has the focus. The daylight-saving rows hold only in the
 * Europe/Berlin time zone.
 */
#include "bausteine/datum_text.h"
#include "bausteine/datum_zeit_auswahl.h"
#include "bausteine/datum_zeit_feld.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/symbol_button.h"
#include "rad_drehen.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QtTest>

using OptionalDateTime = std::optional<QDateTime>;
// Lets the signal arguments recorded by QSignalSpy be read back from their QVariant with
// value<OptionalDateTime>().
Q_DECLARE_METATYPE(OptionalDateTime)

// The field in a scrolling page, next to a second input that takes the focus
// when the field is left.
class TestDatumZeitFeld : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. If a QVERIFY in here fails,
    // the test function itself is not run, so the tests can use the pointers set below without
    // checking them again.
    void init()
    {
        m_seite = std::make_unique<QScrollArea>();
        auto* inhalt = new QWidget;
        auto* layout = new QVBoxLayout(inhalt);
        m_feld = new DatumZeitFeld(inhalt);
        m_feld->setPlatzhalter(QStringLiteral("Dienstbeginn"));
        m_andere = new QLineEdit(inhalt);
        layout->addWidget(m_feld);
        layout->addWidget(m_andere);
        // Makes the content far taller than the 300 pixel page, so the vertical scroll bar has
        // somewhere to go. radAendertNichtsOhneFokus() depends on this.
        layout->addSpacing(2000);
        m_seite->setWidget(inhalt);
        m_seite->setWidgetResizable(true);
        m_seite->resize(420, 300);
        m_seite->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_seite.get()));
        // hasFocus() is true only in an active window, and focus events are delivered only there;
        // nearly all tests below rest on both.
        m_seite->activateWindow();
        m_eingabe = m_feld->eingabe();
        m_loeschen = m_feld->findChild<SymbolButton*>(QStringLiteral("loeschen"));
        QVERIFY(m_loeschen);
    }

    // Deleting the page deletes its content widget and with it the field, the second edit and the
    // buttons. The raw pointers dangle from here until the next init() sets them again.
    void cleanup() { m_seite.reset(); }

    // An invalid QDateTime in "wert" stands for "no value expected". "anzeige" is the text after
    // the focus has left: the long form for a value, otherwise the typed digits with their
    // separators. An empty "meldungEnthaelt" means that no message at all may appear.
    void tippenGibtWertUndAnzeige_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QDateTime>("wert");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<QString>("meldungEnthaelt");

        const auto am = [](int j, int m, int t, int h, int min) {
            return QDateTime(QDate(j, m, t), QTime(h, min));
        };
        QTest::newRow("nur Ziffern") << "150320251430" << am(2025, 3, 15, 14, 30) << "15. März 2025 14:30"
                                     << "";
        QTest::newRow("mit Trennzeichen")
            << "03.09.2024 09:05" << am(2024, 9, 3, 9, 5) << "3. September 2024 09:05"
            << "";
        QTest::newRow("erster Zeitpunkt") << "010119000000" << am(1900, 1, 1, 0, 0) << "1. Januar 1900 00:00"
                                          << "";
        // The upper limit is the whole of 1 January 2100, up to 23:59. The last row, one minute
        // later at 00:00 on 2 January, is already refused.
        QTest::newRow("letzter Zeitpunkt")
            << "010121002359" << am(2100, 1, 1, 23, 59) << "1. Januar 2100 23:59"
            << "";
        QTest::newRow("Schalttag") << "290220241200" << am(2024, 2, 29, 12, 0) << "29. Februar 2024 12:00"
                                   << "";
        // Ten of twelve digits: the date and the hour are there, the minutes are not. Separators
        // appear only as far as digits follow them, so the text ends in "14" without a colon.
        QTest::newRow("unvollständig") << "1503202514" << QDateTime() << "15.03.2025 14"
                                       << "tt.mm.jjjj hh:mm";
        // 2025 is no leap year, so 29 February is refused, while the same day in 2024 passes
        // above.
        QTest::newRow("kein Schalttag") << "290220251200" << QDateTime() << "29.02.2025 12:00"
                                        << "tt.mm.jjjj";
        QTest::newRow("Monat 13") << "011320251200" << QDateTime() << "01.13.2025 12:00"
                                  << "tt.mm.jjjj";
        QTest::newRow("Stunde 24") << "150320252400" << QDateTime() << "15.03.2025 24:00"
                                   << "tt.mm.jjjj";
        // Tests run in Europe/Berlin: 2:00 became 3:00 on 31 March 2024, and 3:00 became 2:00 on 27 October.
        QTest::newRow("Sommerzeitbeginn") << "310320240230" << QDateTime() << "31.03.2024 02:30"
                                          << "gibt es am 31.03.2024 nicht";
        // 03:00 is the first time that exists after the gap, so it has to pass although 02:30 on
        // the same day does not.
        QTest::newRow("nach dem Sprung") << "310320240300" << am(2024, 3, 31, 3, 0) << "31. März 2024 03:00"
                                         << "";
        // 02:30 occurs twice in this night. An ambiguous time counts as a value, unlike the
        // skipped one in spring.
        QTest::newRow("Winterzeitbeginn")
            << "271020240230" << am(2024, 10, 27, 2, 30) << "27. Oktober 2024 02:30"
            << "";
        // One minute before the first accepted moment, 1 January 1900 00:00; the message has to
        // name that limit.
        QTest::newRow("vor 1900") << "311218992359" << QDateTime() << "31.12.1899 23:59"
                                  << "1. Januar 1900";
        QTest::newRow("nach dem 1.1.2100") << "020121000000" << QDateTime() << "02.01.2100 00:00"
                                           << "2100";
    }

    // Runs through three states of the same input: being typed, left, and entered again. Whether
    // "wert" is valid decides which expectations apply in each of them.
    void tippenGibtWertUndAnzeige()
    {
        QFETCH(QString, getippt);
        QFETCH(QDateTime, wert);
        QFETCH(QString, anzeige);
        QFETCH(QString, meldungEnthaelt);

        QSignalSpy geaendert(m_feld, &DatumZeitFeld::wertGeaendert);
        // Watches from before the first key, so the size of 1 checked after leaving also rules out
        // that typing itself reports a finished check.
        QSignalSpy geprueft(m_feld, &DatumZeitFeld::eingabeGeprueft);
        m_eingabe->setFocus();
        QTest::keyClicks(m_eingabe, getippt);

        QCOMPARE(m_feld->wert().has_value(), wert.isValid());
        if (wert.isValid()) {
            QCOMPARE(*m_feld->wert(), wert);
            // Only the last emission is compared, so the row does not fix how many signals the
            // separate keystrokes cause on the way.
            QCOMPARE(geaendert.last().at(0).value<OptionalDateTime>(), OptionalDateTime(wert));
            // While the focus is inside, the text keeps its numeric form, such as "15.03.2025
            // 14:30"; the form with the month's name comes only after leaving.
            QCOMPARE(m_eingabe->text(), DatumZeitFeld::eingabeText(wert));
        }
        // The flag is the exact opposite of having a value here because each row types something.
        // It is set while typing, before the field is left.
        QCOMPARE(m_feld->eingabeUngueltig(), !wert.isValid());

        m_andere->setFocus();
        QCOMPARE(m_eingabe->text(), anzeige);
        QCOMPARE(geprueft.size(), 1);
        QCOMPARE(geprueft.at(0).at(0).toString(), m_feld->eingabeMeldung());
        QVERIFY2(m_feld->eingabeMeldung().contains(meldungEnthaelt), qPrintable(m_feld->eingabeMeldung()));
        // contains() is true for an empty search text, so the line above proves nothing for valid
        // rows. This one requires the message to be empty exactly when the table expects none.
        QCOMPARE(m_feld->eingabeMeldung().isEmpty(), meldungEnthaelt.isEmpty());

        // Back in the field, a value is shown in its typed form again.
        m_eingabe->setFocus();
        if (wert.isValid())
            QCOMPARE(m_eingabe->text(), DatumZeitFeld::eingabeText(wert));
        else
            QCOMPARE(m_eingabe->text(), anzeige);
    }

    // "bezug" is the moment a bare time is read against, with an invalid one standing for "none
    // known". "imFeld" is the text with separators while the focus is still in the field.
    void nurUhrzeitNachDemBezug_data()
    {
        QTest::addColumn<QDateTime>("bezug");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("imFeld");
        QTest::addColumn<QDateTime>("wert");
        QTest::addColumn<QString>("meldungEnthaelt");

        const auto am = [](int t, int h, int min) { return QDateTime(QDate(2024, 3, t), QTime(h, min)); };
        // 11:30 is later than the reference's 10:00, so the time falls on the same day, 15 March.
        QTest::newRow("am Tag des Bezugs") << am(15, 10, 0) << "11:30"
                                           << "11:30" << am(15, 11, 30) << "";
        QTest::newRow("vier Ziffern") << am(15, 10, 0) << "1130"
                                      << "11:30" << am(15, 11, 30) << "";
        // Equal times stay on the day of the reference; the result is 15 March 10:00, not 24 hours
        // later.
        QTest::newRow("gleiche Uhrzeit") << am(15, 10, 0) << "10:00"
                                         << "10:00" << am(15, 10, 0) << "";
        // 01:00 is earlier than the reference's 23:00, so it can only come after it on the next
        // day: 23 March becomes 24 March.
        QTest::newRow("über Mitternacht") << am(23, 23, 0) << "0100"
                                          << "01:00" << am(24, 1, 0) << "";
        QTest::newRow("Datum mit Punkten") << am(15, 10, 0) << "16.03.2024 09:00"
                                           << "16.03.2024 09:00" << am(16, 9, 0) << "";
        // Typed digit by digit, this begins like a bare time. With all twelve digits it has to end
        // up grouped as a full date-time, and the reference then plays no part.
        QTest::newRow("Datum als Ziffern") << am(15, 10, 0) << "160320240900"
                                           << "16.03.2024 09:00" << am(16, 9, 0) << "";
        // The time itself is readable, but without a reference it gives no value. "zuerst" comes
        // from the message handed to setUhrzeitBezug() in the test.
        QTest::newRow("ohne Bezug") << QDateTime() << "11:30"
                                    << "11:30" << QDateTime() << "zuerst";
        QTest::newRow("Stunde 25") << am(15, 10, 0) << "2500"
                                   << "25:00" << QDateTime() << "hh:mm";
        // Three digits are grouped as "11:3" and not read as 11:03, so there is no value yet.
        QTest::newRow("unvollständig") << am(15, 10, 0) << "113"
                                       << "11:3" << QDateTime() << "hh:mm";
        // Europe/Berlin: 2:00 became 3:00 on 31 March 2024.
        QTest::newRow("Sommerzeitbeginn") << am(30, 23, 0) << "02:30"
                                          << "02:30" << QDateTime() << "gibt es am 31.03.2024 nicht";
    }

    // A bare time is read against the field's point of reference and shown
    // whole once the focus leaves; full date-times keep working.
    void nurUhrzeitNachDemBezug()
    {
        QFETCH(QDateTime, bezug);
        QFETCH(QString, getippt);
        QFETCH(QString, imFeld);
        QFETCH(QDateTime, wert);
        QFETCH(QString, meldungEnthaelt);
        // Has to be set before typing, because value and message are compared while the focus is
        // still in the field. The callback copies "bezug", since the field keeps it until
        // cleanup(), after this function's locals are gone.
        m_feld->setUhrzeitBezug(
            [bezug]() -> OptionalDateTime {
                return bezug.isValid() ? OptionalDateTime(bezug) : std::nullopt;
            },
            QStringLiteral("Für eine Uhrzeit allein zuerst den Beginn festlegen."));

        m_eingabe->setFocus();
        QTest::keyClicks(m_eingabe, getippt);
        QCOMPARE(m_eingabe->text(), imFeld);
        QCOMPARE(m_feld->wert(), wert.isValid() ? OptionalDateTime(wert) : std::nullopt);
        QVERIFY2(m_feld->eingabeMeldung().contains(meldungEnthaelt), qPrintable(m_feld->eingabeMeldung()));
        QCOMPARE(m_feld->eingabeMeldung().isEmpty(), meldungEnthaelt.isEmpty());

        m_andere->setFocus();
        // With a value, the bare time is replaced by the full date and time it was read as, so
        // "0100" shows which day was meant. Without one, the text stays as typed.
        QCOMPARE(m_eingabe->text(), wert.isValid() ? DatumText::datumUndUhrzeit(wert) : imFeld);
    }

    void gueltigeEingabeNachUngueltigerGibtWert()
    {
        m_eingabe->setFocus();
        // 31 February with only the hour typed: unreadable both for its date and for its missing
        // minutes.
        QTest::keyClicks(m_eingabe, QStringLiteral("3102202512"));
        QVERIFY(m_feld->eingabeUngueltig());
        // Overwrite the day: select all and type again.
        m_eingabe->selectAll();
        // The first key replaces the whole selection, so no digit of the old text can slip into
        // the new one.
        QTest::keyClicks(m_eingabe, QStringLiteral("280220251230"));
        QVERIFY(!m_feld->eingabeUngueltig());
        QCOMPARE(m_feld->wert(), OptionalDateTime(QDateTime(QDate(2025, 2, 28), QTime(12, 30))));
    }

    void pruefenZeigtMeldungUnterDemFeld()
    {
        // The check receives the optional value and returns a message; an empty string means it
        // passes.
        m_feld->setPruefung([](const OptionalDateTime& wert) {
            return wert ? QString() : QStringLiteral("Dienstbeginn festlegen!");
        });
        // pruefen() returns the message and also leaves it standing as fehler(), which is why both
        // are compared.
        QCOMPARE(m_feld->pruefen(), QStringLiteral("Dienstbeginn festlegen!"));
        QCOMPARE(m_feld->fehler(), QStringLiteral("Dienstbeginn festlegen!"));

        // Unreadable text is named before the form's own check.
        m_eingabe->setFocus();
        // No time reference is set in this test, so "1503" is an unfinished date and not the time
        // 15:03. The message therefore asks for the full format.
        QTest::keyClicks(m_eingabe, QStringLiteral("1503"));
        QVERIFY(m_feld->pruefen().contains(QStringLiteral("tt.mm.jjjj hh:mm")));

        // Setting a value replaces the unreadable text even while the input has the focus. The
        // next pruefen() then removes the message shown before.
        m_feld->setWert(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
        QCOMPARE(m_feld->pruefen(), QString());
        QCOMPARE(m_feld->fehler(), QString());
    }

    void leerenPerKnopfOderTaste_data()
    {
        QTest::addColumn<bool>("perTaste");
        QTest::newRow("Knopf") << false;
        QTest::newRow("Strg+Rücktaste") << true;
    }

    void leerenPerKnopfOderTaste()
    {
        QFETCH(bool, perTaste);
        // The focus goes elsewhere first, because the long form compared below is shown only while
        // the field is not being edited.
        m_andere->setFocus();
        QVERIFY(!m_loeschen->isVisible());
        const QDateTime wert(QDate(2024, 12, 24), QTime(22, 0));
        m_feld->setWert(wert);
        QCOMPARE(m_eingabe->text(), QStringLiteral("24. Dezember 2024 22:00"));
        QVERIFY(m_loeschen->isVisible());
        QCOMPARE(m_loeschen->toolTip(), QStringLiteral("Eingabe löschen (Strg+Rücktaste)"));
        QCOMPARE(m_loeschen->accessibleName(), m_loeschen->toolTip());

        // Created after setWert(), so the single signal expected below belongs to the clearing
        // alone.
        QSignalSpy geaendert(m_feld, &DatumZeitFeld::wertGeaendert);
        if (perTaste) {
            m_eingabe->setFocus();
            // A plain QLineEdit usually deletes just one word with this key. Here the whole text
            // has to go, in one step and with one signal.
            QTest::keyClick(m_eingabe, Qt::Key_Backspace, Qt::ControlModifier);
        } else {
            QTest::mouseClick(m_loeschen, Qt::LeftButton);
        }
        QCOMPARE(m_feld->wert(), std::nullopt);
        QCOMPARE(m_eingabe->text(), QString());
        QCOMPARE(geaendert.size(), 1);
        QCOMPARE(geaendert.at(0).at(0).value<OptionalDateTime>(), std::nullopt);
        QVERIFY(!m_loeschen->isVisible());
        // Holds for both ways: after a click on the button, which hides itself, the keyboard has
        // to end up in the input.
        QVERIFY(m_eingabe->hasFocus());
    }

    // Tab after the typed value goes to the next field, never to the buttons,
    // whose Space would empty the field or open the calendar.
    void tabGehtAnDenKnoepfenVorbei()
    {
        auto* waehlen = m_feld->findChild<SymbolButton*>(QStringLiteral("waehlen"));
        QVERIFY(waehlen->toolTip().contains(QStringLiteral("F4")));
        m_eingabe->setFocus();
        QTest::keyClicks(m_eingabe, QStringLiteral("150320241000"));
        // A hidden button could not take the focus at all, so the Tab check below means something
        // only while this one is visible.
        QVERIFY(m_loeschen->isVisible());
        QTest::keyClick(m_eingabe, Qt::Key_Tab);
        QVERIFY(m_andere->hasFocus());
        QTest::keyClick(m_andere, Qt::Key_Backtab);
        QVERIFY(m_eingabe->hasFocus());
        // Coming back by Tab, the value is selected: typing replaces it.
        QCOMPARE(m_eingabe->selectedText(), QStringLiteral("15.03.2024 10:00"));
        // A click on a button leaves the keyboard in the input.
        QTest::mouseClick(waehlen, Qt::LeftButton);
        // The popup may be deleted once it closes; a QPointer then turns null instead of dangling.
        QPointer<DatumZeitAuswahl> auswahl = m_feld->findChild<DatumZeitAuswahl*>();
        QVERIFY(auswahl);
        auswahl->close();
        QTRY_VERIFY(m_eingabe->hasFocus());
    }

    // A dialog over the window is no leaving of the field. Should the screen
    // move the keyboard meanwhile (to the next start, after a series stored
    // from "Dienstende"), the field it left shows its value once the window is
    // back, and the one it went to keeps its text selected whole.
    void tastenWandernWaehrendEinDialogOffenIst()
    {
        // Shows a second window over the page, runs the given step while the page is inactive, and
        // then brings the page back. The dialog is opened with show() and not exec(), so the step
        // can run in between.
        const auto ueberDemFenster = [this](const std::function<void()>& inzwischen) {
            QDialog dialog(m_seite.get());
            dialog.show();
            dialog.activateWindow();
            QTRY_VERIFY(dialog.isActiveWindow());
            inzwischen();
            dialog.close();
            m_seite->activateWindow();
            QTRY_VERIFY(m_seite->isActiveWindow());
        };
        m_eingabe->setFocus();
        QTest::keyClicks(m_eingabe, QStringLiteral("150320241000"));
        ueberDemFenster([this] {
            QCOMPARE(m_eingabe->text(), QStringLiteral("15.03.2024 10:00"));
            // In an inactive window this only chooses the widget that gets the focus later. The
            // focus events arrive once the page is active again, hence the waiting check after the
            // call.
            m_andere->setFocus();
        });
        QTRY_VERIFY(m_andere->hasFocus());
        QCOMPARE(m_eingabe->text(), QStringLiteral("15. März 2024 10:00"));

        // The way back: the text is still in its long form when it is selected here. On return it
        // changes to the numeric form, and the selection has to survive that change.
        ueberDemFenster([this] {
            m_eingabe->setFocus();
            m_eingabe->selectAll();
        });
        QTRY_VERIFY(m_eingabe->hasFocus());
        QCOMPARE(m_eingabe->selectedText(), QStringLiteral("15.03.2024 10:00"));
    }

    void auswahlAufLeeremFeldBeginntJetzt_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Knopf") << "knopf";
        QTest::newRow("F4") << "f4";
        QTest::newRow("Alt+Pfeil") << "alt";
        QTest::newRow("Klick ins Feld") << "klick";
    }

    // The calendar starts at the current minute; cancelled, the field stays
    // empty (no time nobody chose becomes a value), taken, it holds that minute.
    void auswahlAufLeeremFeldBeginntJetzt()
    {
        QFETCH(QString, weg);
        QSignalSpy geaendert(m_feld, &DatumZeitFeld::wertGeaendert);
        // The calendar starts at a full minute, which may lie before the click. Opened at 12:00:40
        // it starts at 12:00:00; the lower bound of 11:59:40 allows for that.
        const QDateTime vorher = QDateTime::currentDateTime().addSecs(-60);
        m_andere->setFocus();
        // The mouse ways are tested first, because the comma expression in the third condition
        // focuses the input before it compares. Both key ways, F4 and Alt+Down, need that focus;
        // the click has to come from outside.
        if (weg == "knopf")
            QTest::mouseClick(m_feld->findChild<SymbolButton*>(QStringLiteral("waehlen")), Qt::LeftButton);
        else if (weg == "klick")
            QTest::mouseClick(m_eingabe, Qt::LeftButton);
        else if (m_eingabe->setFocus(), weg == "f4")
            QTest::keyClick(m_eingabe, Qt::Key_F4);
        else
            QTest::keyClick(m_eingabe, Qt::Key_Down, Qt::AltModifier);
        const QDateTime nachher = QDateTime::currentDateTime();

        QPointer<DatumZeitAuswahl> auswahl = m_feld->findChild<DatumZeitAuswahl*>();
        QVERIFY(auswahl);
        QVERIFY(auswahl->isVisible());
        QVERIFY(!m_feld->wert());
        const QDateTime start = auswahl->wert();
        QVERIFY(start >= vorher && start <= nachher);
        QCOMPARE(auswahl->kalender()->minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(auswahl->kalender()->maximumDate(), QDate(2100, 1, 1));
        // The focus sits in a child of the calendar widget and not in the widget itself, so the
        // key below goes to the focus widget.
        QVERIFY(auswahl->kalender()->isAncestorOf(QApplication::focusWidget()));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(auswahl.isNull() || !auswahl->isVisible());
        QCOMPARE(m_feld->wert(), std::nullopt);
        QCOMPARE(m_eingabe->text(), QString());
        QCOMPARE(geaendert.size(), 0);

        QTest::keyClick(m_eingabe, Qt::Key_F4);
        auswahl = m_feld->findChild<DatumZeitAuswahl*>();
        QVERIFY(auswahl);
        // Sets the time of the first opening again, so a minute that has passed in between does
        // not change the expected value.
        auswahl->uhrzeit()->setTime(start.time());
        QTest::keyClick(auswahl->uhrzeit(), Qt::Key_Return);
        QCOMPARE(m_feld->wert(), OptionalDateTime(QDateTime(start.date(), start.time())));
        // The spy has been running since before the cancelled round, so one signal means that only
        // the accepted choice was reported.
        QCOMPARE(geaendert.size(), 1);
    }

    // A click into the empty field meant for typing: the first digit closes
    // the calendar and lands in the field with the ones after it.
    void ziffernImKalenderGehenInsFeld()
    {
        QTest::mouseClick(m_eingabe, Qt::LeftButton);
        QPointer<DatumZeitAuswahl> auswahl = m_feld->findChild<DatumZeitAuswahl*>();
        QVERIFY(auswahl && auswahl->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::NoModifier);
        QTRY_VERIFY(auswahl.isNull() || !auswahl->isVisible());
        QVERIFY(m_eingabe->hasFocus());
        // Together with the 1 pressed in the calendar this makes 150320241000. A lost or doubled
        // first digit would give a different value.
        QTest::keyClicks(m_eingabe, QStringLiteral("50320241000"));
        QCOMPARE(m_feld->wert(), OptionalDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0))));
    }

    // A message of the field's own check goes once the value passes it, typed
    // or picked; one the form set stays for the form to take back.
    void meldungGehtSobaldBerichtigt_data()
    {
        QTest::addColumn<bool>("kalender");
        QTest::newRow("getippt") << false;
        QTest::newRow("im Kalender") << true;
    }

    void meldungGehtSobaldBerichtigt()
    {
        QFETCH(bool, kalender);
        m_feld->setPruefung([](const OptionalDateTime& wert) {
            return wert ? QString() : QStringLiteral("Dienstbeginn festlegen!");
        });
        QCOMPARE(m_feld->pruefen(), QStringLiteral("Dienstbeginn festlegen!"));
        m_eingabe->setFocus();
        if (kalender) {
            QTest::keyClick(m_eingabe, Qt::Key_F4);
            auto* auswahl = m_feld->findChild<DatumZeitAuswahl*>();
            QVERIFY(auswahl);
            // Cancelling leaves the field empty, so the reason for the message still stands and
            // the message with it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCOMPARE(m_feld->fehler(), QStringLiteral("Dienstbeginn festlegen!"));
            QTest::keyClick(m_eingabe, Qt::Key_F4);
            auswahl = m_feld->findChild<DatumZeitAuswahl*>();
            QTest::keyClick(auswahl->uhrzeit(), Qt::Key_Return);
        } else {
            QTest::keyClicks(m_eingabe, QStringLiteral("1503202410"));
            // Half typed: the message stays as it was.
            QCOMPARE(m_feld->fehler(), QStringLiteral("Dienstbeginn festlegen!"));
            QTest::keyClicks(m_eingabe, QStringLiteral("00"));
        }
        QVERIFY(m_feld->wert());
        QCOMPARE(m_feld->fehler(), QString());

        m_feld->setFehler(QStringLiteral("Das Dienstende liegt vor dem Dienstbeginn."));
        m_eingabe->selectAll();
        // The new value passes the field's own check, which would remove a message of that check.
        // The one given through setFehler() has to outlast it.
        QTest::keyClicks(m_eingabe, QStringLiteral("160320241000"));
        QCOMPARE(m_feld->fehler(), QStringLiteral("Das Dienstende liegt vor dem Dienstbeginn."));
    }

    void auswahlUebernimmtOderBrichtAb_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("uebernommen");
        QTest::newRow("Eingabetaste") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }

    void auswahlUebernimmtOderBrichtAb()
    {
        QFETCH(int, taste);
        QFETCH(bool, uebernommen);
        const QDateTime alt(QDate(2024, 5, 1), QTime(10, 0));
        m_feld->setWert(alt);
        m_eingabe->setFocus();
        QTest::keyClick(m_eingabe, Qt::Key_F4);
        QPointer<DatumZeitAuswahl> auswahl = m_feld->findChild<DatumZeitAuswahl*>();
        QVERIFY(auswahl);
        QCOMPARE(auswahl->kalender()->selectedDate(), alt.date());

        // Only the keyboard: a day further in the calendar, then the time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(auswahl, Qt::Key_Tab);
        // The time edit may hold the focus itself or through an inner child; either is accepted.
        QVERIFY(auswahl->uhrzeit()->isAncestorOf(QApplication::focusWidget()) ||
                auswahl->uhrzeit() == QApplication::focusWidget());
        auswahl->uhrzeit()->setTime(QTime(18, 45));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));

        QTRY_VERIFY(auswahl.isNull() || !auswahl->isVisible());
        // Return takes both steps, giving 2 May 18:45. Escape drops both and leaves 1 May 10:00,
        // although the popup already showed the other values.
        const QDateTime erwartet = uebernommen ? QDateTime(QDate(2024, 5, 2), QTime(18, 45)) : alt;
        QCOMPARE(m_feld->wert(), OptionalDateTime(erwartet));
        QTRY_VERIFY(m_eingabe->hasFocus());
        QCOMPARE(m_eingabe->text(), DatumZeitFeld::eingabeText(erwartet));
    }

    void radAendertNichtsOhneFokus()
    {
        const QDateTime wert(QDate(2025, 3, 15), QTime(14, 30));
        m_feld->setWert(wert);
        m_andere->setFocus();
        QScrollBar* leiste = m_seite->verticalScrollBar();
        // Starting from the top, a wheel turn that reaches the page shows as a value above zero.
        QCOMPARE(leiste->value(), 0);
        dreheRad(m_eingabe);
        QCOMPARE(m_feld->wert(), OptionalDateTime(wert));
        QVERIFY(leiste->value() > 0);
        // StrongFocus takes the focus by Tab and click but, unlike WheelFocus, not by the wheel.
        // Otherwise scrolling past could start an edit.
        QVERIFY(m_feld->focusPolicy() == Qt::StrongFocus);
    }

private:
    // Owns the whole widget tree; the pointers below only refer into it.
    std::unique_ptr<QScrollArea> m_seite;
    DatumZeitFeld* m_feld = nullptr;
    QLineEdit* m_andere = nullptr;
    FormattedLineEdit* m_eingabe = nullptr;
    SymbolButton* m_loeschen = nullptr;
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated .moc has to be included
// after it.
QTEST_MAIN(TestDatumZeitFeld)
#include "test_datum_zeit_feld.moc"
