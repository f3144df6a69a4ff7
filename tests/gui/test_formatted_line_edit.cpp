/*
 * Checks that a line edit with a formatter behaves exactly as the formatter alone. The main test
 * is table driven: each row names a formatter, a start value and a string of steps, and every step
 * is played both as real Qt events on the widget and as a call on a FieldEditor without a widget.
 * Text and selection of the two are compared after each step, and the last state with the row's
 * expected result. The smaller tests cover what the comparison cannot show: signals, refused
 * edits, text set by the program, a missing formatter and one that throws.
 */
#include "../unit/formatter_edits.h"
#include "bausteine/datum_eingabe_formatierer.h"
#include "bausteine/formatted_line_edit.h"
#include "musterformat/pattern_input_formatter.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

// Lets the test table carry a TextSelection in a QVariant, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(TextSelection)

namespace {

// Any name but "datum" gives the "#,##" pattern, so a misspelt name in a row would not be reported
// but tested with that pattern.
std::shared_ptr<TextInputFormatter> formatterNamed(const QString& name)
{
    if (name == "datum")
        return datumMaske();
    return std::make_shared<PatternInputFormatter>(QStringList{"#,##"});
}

FieldValue shown(const FormattedLineEdit& edit)
{
    return edit.fieldValue();
}

// Compared as a string, so that a failure prints text and both selection ends at once. Base and
// extent stay separate: a selection made backwards differs from the same one made forwards.
QString describe(const FieldValue& value)
{
    return QString("\"%1\" [%2,%3]")
        .arg(value.text)
        .arg(value.selection.baseOffset)
        .arg(value.selection.extentOffset);
}

} // namespace

// Plays the same edits on the real line edit (keys, clipboard, input method,
// drop) and on the bare formatter, and expects the same text and cursor after
// every step.
class TestFormattedLineEdit : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row too, so no row inherits text, selection or formatter from the one
    // before.
    void init()
    {
        m_edit = std::make_unique<FormattedLineEdit>();
        m_edit->resize(300, 30);
        m_edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
        m_edit->setFocus();
    }

    void cleanup() { m_edit.reset(); }

    void editsMatchTheFormatter_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("start");
        QTest::addColumn<TextSelection>("selection");
        // Steps separated by "|": "t:<keys>" types key by key, "bs" backspace,
        // "del" forward delete, "p:<text>" pastes from the clipboard, "ime:<text>"
        // commits through the input method, "drop:<text>" drops at the end.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<int>("expectedCursor");

        const auto at = TextSelection::collapsed;
        QTest::newRow("date typed") << "datum"
                                    << "" << at(0) << "t:15032024"
                                    << "15.03.2024" << 10;
        QTest::newRow("ninth digit, letter, comma refused") << "datum"
                                                            << "" << at(0) << "t:15032024|t:9|t:a|t:,"
                                                            << "15.03.2024" << 10;
        // The mask does not add the point by itself after "15"; it comes with the next digit or,
        // as here, when it is typed.
        QTest::newRow("point typed where the mask has one") << "datum"
                                                            << "" << at(0) << "t:15."
                                                            << "15." << 3;
        QTest::newRow("slash refused") << "datum"
                                       << "" << at(0) << "t:15/"
                                       << "15" << 2;
        // "15.03.20" becomes "15.03.2", and the second backspace removes the 2 together with the
        // point before it, leaving "15.03".
        QTest::newRow("backspace takes the point with the digit") << "datum"
                                                                  << "" << at(0) << "t:150320|bs|bs"
                                                                  << "15.03" << 5;
        // Removing only the point changes no digit, so the mask puts it back; just the cursor
        // moves, from 3 to 2.
        QTest::newRow("backspace behind a point") << "datum"
                                                  << "15.03.2024" << at(3) << "bs"
                                                  << "15.03.2024" << 2;
        // Without the 0 the digits are 1532024, which the mask groups anew as 15.32.024. The
        // cursor ends before the point, at 2.
        QTest::newRow("backspace behind the 0") << "datum"
                                                << "15.03.2024" << at(4) << "bs"
                                                << "15.32.024" << 2;
        // The cursor jumps from 1 to 3, behind the point already there, and no second point is
        // inserted.
        QTest::newRow("point steps over a point") << "datum"
                                                  << "15.03.2024" << at(1) << "t:."
                                                  << "15.03.2024" << 3;
        // The digits 15032024 lose the 1, then the 5; 032024 is regrouped as 03.20.24 while the
        // cursor stays at the front.
        QTest::newRow("delete forward") << "datum"
                                        << "15.03.2024" << at(0) << "del|del"
                                        << "03.20.24" << 0;
        QTest::newRow("paste with slashes") << "datum"
                                            << "" << at(0) << "p:15/03/2024"
                                            << "15.03.2024" << 10;
        // The paste is refused as a whole: the field stays empty instead of keeping the digits.
        QTest::newRow("paste with hyphens and a letter refused") << "datum"
                                                                 << "" << at(0) << "p:15-03-2024x"
                                                                 << "" << 0;
        // Base 10 and extent 0 mean a selection made from the end to the front; the paste has to
        // replace it all the same.
        QTest::newRow("paste over a selection") << "datum"
                                                << "01.01.2000" << TextSelection{10, 0} << "p:15.03.2024"
                                                << "15.03.2024" << 10;
        QTest::newRow("select all and delete") << "datum"
                                               << "15.03.2024" << TextSelection{0, 10} << "bs"
                                               << "" << 0;
        QTest::newRow("input method commit") << "datum"
                                             << "15" << at(2) << "ime:0|ime:3"
                                             << "15.03" << 5;
        // The cursor stands at 0, yet the text lands behind "15", because a drop goes where the
        // mouse points.
        QTest::newRow("drop") << "datum"
                              << "15" << at(0) << "drop:032024"
                              << "15.03.2024" << 10;

        // Places not filled yet are shown as #, and the cursor already stands behind the comma,
        // ready for the next digit.
        QTest::newRow("factor typed") << "stunden"
                                      << "" << at(0) << "t:3"
                                      << "3,##" << 2;
        // The pattern has three places, so the fourth digit, 6, finds none and is dropped.
        QTest::newRow("factor filled") << "stunden"
                                       << "" << at(0) << "t:3056"
                                       << "3,05" << 4;
        QTest::newRow("factor letter refused, comma dropped") << "stunden"
                                                              << "" << at(0) << "t:3|t:a|t:,"
                                                              << "3,##" << 2;
        // The comma takes the digit before it along, and without any digit the field is empty
        // rather than showing a bare pattern.
        QTest::newRow("backspace over the comma") << "stunden"
                                                  << "3,##" << at(2) << "bs"
                                                  << "" << 0;
        QTest::newRow("backspace at the end") << "stunden"
                                              << "3,05" << at(4) << "bs"
                                              << "3,0#" << 3;
        // The remaining digits 0 and 5 move up to "0,5#". The cursor goes to the end, behind the
        // open place, not to where the digit was deleted.
        QTest::newRow("backspace of the first digit") << "stunden"
                                                      << "3,05" << at(1) << "bs"
                                                      << "0,5#" << 4;
        // The comma belongs to the pattern and cannot be deleted; the cursor merely steps over it.
        QTest::newRow("forward delete of the comma") << "stunden"
                                                     << "3,05" << at(1) << "del"
                                                     << "3,05" << 2;
        QTest::newRow("paste 2,5") << "stunden"
                                   << "" << at(0) << "p:2,5"
                                   << "2,5#" << 3;
        // Only the digits of the pasted text count: 1, 2 and 5 fill the places in order, and the
        // comma moves to where the pattern has it.
        QTest::newRow("paste 12,5") << "stunden"
                                    << "" << at(0) << "p:12,5"
                                    << "1,25" << 4;
        QTest::newRow("paste 1234") << "stunden"
                                    << "" << at(0) << "p:1234"
                                    << "1,23" << 4;
    }

    void editsMatchTheFormatter()
    {
        QFETCH(QString, formatter);
        QFETCH(QString, start);
        QFETCH(TextSelection, selection);
        QFETCH(QString, steps);
        QFETCH(QString, expectedText);
        QFETCH(int, expectedCursor);

        const auto shared = formatterNamed(formatter);
        m_edit->setFormatter(shared);
        m_edit->setText(start);
        // QLineEdit takes a start and a length, and a negative length selects backwards: {10, 0}
        // becomes setSelection(10, -10) and leaves the cursor at 0.
        m_edit->setSelection(selection.baseOffset, selection.extentOffset - selection.baseOffset);
        QCOMPARE(describe(shown(*m_edit)), describe({start, selection}));
        // The editor is given the formatter by reference, so the shared pointer above has to stay
        // alive for the whole row.
        FieldEditor pure(*shared, {start, selection});

        for (const QString& step : steps.split('|')) {
            // Takes everything behind the first colon, so an argument may contain colons itself;
            // "bs" and "del" have none and get an empty argument.
            const QString argument = step.section(':', 1);
            if (step.startsWith("t:")) {
                for (QChar c : argument) {
                    QTest::keyClick(m_edit.get(), c.toLatin1());
                    pure.type(QString(c));
                }
            } else if (step == "bs") {
                QTest::keyClick(m_edit.get(), Qt::Key_Backspace);
                pure.backspace();
            } else if (step == "del") {
                QTest::keyClick(m_edit.get(), Qt::Key_Delete);
                pure.deleteForward();
            } else if (step.startsWith("p:")) {
                QApplication::clipboard()->setText(argument);
                QTest::keySequence(m_edit.get(), QKeySequence::Paste);
                pure.paste(argument);
            } else if (step.startsWith("ime:")) {
                QInputMethodEvent event;
                event.setCommitString(argument);
                QApplication::sendEvent(m_edit.get(), &event);
                // For the formatter a commit is the same as a paste: the whole text arrives in one
                // edit at the cursor.
                pure.paste(argument);
            } else if (step.startsWith("drop:")) {
                // Qt only takes a drop that entered and moved over the field first.
                QMimeData data;
                data.setText(argument);
                // Two pixels from the right edge lies well behind the short text, so the drop
                // position is the end of the text.
                const QPoint end(m_edit->width() - 2, m_edit->height() / 2);
                QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(m_edit.get(), &enter);
                QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(m_edit.get(), &move);
                QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(m_edit.get(), &drop);
                // The bare editor knows no mouse position, so its cursor is moved to the end
                // before the text goes in.
                pure.select(int(pure.value().text.size()), int(pure.value().text.size())).paste(argument);
            }
            QCOMPARE(describe(shown(*m_edit)), describe(pure.value()));
        }
        // The two sides could agree on a wrong result; the row's own expectation rules that out.
        QCOMPARE(describe(shown(*m_edit)), describe(FieldValue::at(expectedText, expectedCursor)));
    }

    // The selection covers positions 1 to 4, "5.0". A refused key must not delete it, as an
    // ordinary line edit would when typing over it.
    void refusedEditKeepsTheSelection()
    {
        m_edit->setFormatter(datumMaske());
        m_edit->setText("15.03");
        m_edit->setSelection(1, 3);
        QTest::keyClick(m_edit.get(), 'x');
        QCOMPARE(m_edit->text(), QString("15.03"));
        QCOMPARE(m_edit->selectionStart(), 1);
        QCOMPARE(m_edit->selectedText(), QString("5.0"));
        QCOMPARE(m_edit->cursorPosition(), 4);
    }

    void textChangedSeesOnlyTheFormattedText()
    {
        m_edit->setFormatter(datumMaske());
        m_edit->setText("15");
        QSignalSpy changed(m_edit.get(), &QLineEdit::textChanged);
        QSignalSpy edited(m_edit.get(), &QLineEdit::textEdited);
        QTest::keyClick(m_edit.get(), '0');
        // One key gives one signal: the unformatted "150" must never reach listeners, which would
        // otherwise see a value the field does not show.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toString(), QString("15.0"));
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.first().first().toString(), QString("15.0"));
    }

    // setText() does not pass through the formatter; through it the text would read "1,5#".
    void textSetByTheProgramIsShownAsItIs()
    {
        m_edit->setFormatter(std::make_shared<PatternInputFormatter>(QStringList{"#,##"}));
        m_edit->setText("1,5");
        QCOMPARE(m_edit->text(), QString("1,5"));
    }

    void returnStillFinishesTheEdit()
    {
        m_edit->setFormatter(datumMaske());
        QSignalSpy finished(m_edit.get(), &QLineEdit::editingFinished);
        QTest::keyClicks(m_edit.get(), "1503");
        QTest::keyClick(m_edit.get(), Qt::Key_Return);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(m_edit->text(), QString("15.03"));
    }

    void withoutFormatterEditsPassUnchanged()
    {
        QTest::keyClicks(m_edit.get(), "1,5x");
        QCOMPARE(m_edit->text(), QString("1,5x"));
    }

    void failingFormatterRefusesTheEdit()
    {
        struct Failing : TextInputFormatter {
            FieldValue formatEditUpdate(const FieldValue&, const FieldValue&) override
            {
                // The exception must end inside the field, since Qt's event handling is not made
                // to let one pass through. The key counts as refused, and text and cursor stay.
                throw std::runtime_error("kaputt");
            }
        };
        m_edit->setText("12");
        m_edit->setFormatter(std::make_shared<Failing>());
        QTest::keyClick(m_edit.get(), '3');
        QCOMPARE(m_edit->text(), QString("12"));
        QCOMPARE(m_edit->cursorPosition(), 2);
    }

private:
    std::unique_ptr<FormattedLineEdit> m_edit;
};

QTEST_MAIN(TestFormattedLineEdit)
#include "test_formatted_line_edit.moc"
