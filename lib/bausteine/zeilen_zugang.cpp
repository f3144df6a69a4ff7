/*
 * Presents a QLineEdit to assistive technology as editable text. The line edit holds all the
 * state: text, cursor and selection are read from it and written back to it at each call, with
 * offsets counted as positions in its text. Calls that hand out characters ask zeigtText first, so
 * the plain text is given only in the normal echo mode.
 */
#include "bausteine/zeilen_zugang.h"

#include <QLineEdit>
#include <QValidator>

ZeilenZugang::ZeilenZugang(QLineEdit* zeile)
    : QAccessibleWidget(zeile, QAccessible::EditableText)
{
}

QLineEdit* ZeilenZugang::zeile() const
{
    // The cast holds because the constructor accepts only a QLineEdit; the callers use the result
    // without a null check.
    return static_cast<QLineEdit*>(widget());
}

bool ZeilenZugang::zeigtText() const
{
    return zeile()->echoMode() == QLineEdit::Normal;
}

void* ZeilenZugang::interface_cast(QAccessible::InterfaceType art)
{
    // Each interface is a base class with its own address inside the object, and void* forgets the
    // type, so the cast to the exact base has to come first.
    if (art == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (art == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
}

QString ZeilenZugang::text(QAccessible::Text art) const
{
    QString ergebnis;
    if (art == QAccessible::Value) {
        // A hidden text of four characters reads as "****"; with NoEcho nothing is filled in here,
        // and the base class is asked.
        if (zeigtText())
            ergebnis = zeile()->text();
        else if (zeile()->echoMode() != QLineEdit::NoEcho)
            ergebnis = QString(zeile()->text().size(), QLatin1Char('*'));
    }
    if (ergebnis.isEmpty())
        ergebnis = QAccessibleWidget::text(art);
    // The placeholder serves as description only when the base class has none.
    if (ergebnis.isEmpty() && art == QAccessible::Description)
        ergebnis = zeile()->placeholderText();
    return ergebnis;
}

void ZeilenZugang::setText(QAccessible::Text art, const QString& text)
{
    if (art != QAccessible::Value) {
        QAccessibleWidget::setText(art, text);
        return;
    }
    // A copy, since validate may change what it is given. Only an Acceptable text is set: with a
    // range of 10 to 99, "5" is merely Intermediate and the field keeps its content.
    QString neu = text;
    if (const QValidator* pruefer = zeile()->validator()) {
        int stelle = 0;
        if (pruefer->validate(neu, stelle) != QValidator::Acceptable)
            return;
    }
    zeile()->setText(neu);
}

QAccessible::State ZeilenZugang::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = zeile()->isReadOnly();
    s.passwordEdit = !zeigtText();
    s.selectableText = true;
    return s;
}

void ZeilenZugang::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, number 0; for others both offsets stay 0.
    if (selectionIndex != 0 || !zeile()->hasSelectedText())
        return;
    *startOffset = zeile()->selectionStart();
    *endOffset = zeile()->selectionEnd();
}

int ZeilenZugang::selectionCount() const
{
    return zeile()->hasSelectedText() ? 1 : 0;
}

void ZeilenZugang::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ZeilenZugang::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        zeile()->deselect();
}

void ZeilenZugang::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The line edit wants a length instead of an end: offsets 3 and 7 become start 3, length 4.
    if (selectionIndex == 0)
        zeile()->setSelection(startOffset, endOffset - startOffset);
}

int ZeilenZugang::cursorPosition() const
{
    return zeile()->cursorPosition();
}

void ZeilenZugang::setCursorPosition(int position)
{
    zeile()->setCursorPosition(position);
}

QString ZeilenZugang::text(int startOffset, int endOffset) const
{
    // A reversed range gives nothing, while an end past the text is cut off: 2 to 9 of "Süd" gives
    // "d".
    if (startOffset > endOffset || !zeigtText())
        return {};
    return zeile()->text().mid(startOffset, endOffset - startOffset);
}

// -2 stands for the cursor, as AT-SPI asks.
QString ZeilenZugang::textBeforeOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                                       int* endOffset) const
{
    if (!zeigtText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The class name in front calls the base implementation; without it this override would call
    // itself.
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, art,
                                                      startOffset, endOffset);
}

QString ZeilenZugang::textAfterOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                                      int* endOffset) const
{
    if (!zeigtText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, art,
                                                     startOffset, endOffset);
}

QString ZeilenZugang::textAtOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                                   int* endOffset) const
{
    if (!zeigtText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, art, startOffset,
                                                  endOffset);
}

int ZeilenZugang::characterCount() const
{
    return int(zeile()->text().size());
}

// Measured from where the cursor stands, which knows the margins and how far
// a long text is scrolled.
QRect ZeilenZugang::characterRect(int offset) const
{
    // Empty for hidden text and for the offset behind the last character; both get an empty
    // rectangle.
    const QString zeichen = text(offset, offset + 1);
    if (zeichen.isEmpty())
        return {};
    const QString ganz = zeile()->text();
    const QFontMetrics fm(zeile()->font());
    const QRect cursor = zeile()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Back from the cursor to the start of the text, then forward to offset. With characters 8
    // pixels wide, the cursor at position 3 and x 40, offset 5 lies at 40 - 24 + 40 = 56.
    const int x = cursor.center().x() - fm.horizontalAdvance(ganz.left(cursorPosition())) +
                  fm.horizontalAdvance(ganz.left(offset));
    const QRect r(x, cursor.center().y() - fm.height() / 2, fm.horizontalAdvance(zeichen), fm.height());
    return QRect(zeile()->mapToGlobal(r.topLeft()), r.size());
}

int ZeilenZugang::offsetAtPoint(const QPoint& point) const
{
    return zeile()->cursorPositionAt(zeile()->mapFromGlobal(point));
}

void ZeilenZugang::scrollToSubstring(int startIndex, int endIndex)
{
    // The end first, then the start: each move scrolls its position into view, so with a passage
    // too long for the field the start wins. The cursor stays at startIndex.
    zeile()->setCursorPosition(endIndex);
    zeile()->setCursorPosition(startIndex);
}

// One run over the whole text: a line edit has no attributes of its own.
QString ZeilenZugang::attributes(int offset, int* startOffset, int* endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void ZeilenZugang::deleteText(int startOffset, int endOffset)
{
    // text() returns a copy, so the edited string has to be set as a whole, which also moves the
    // cursor to the end. Offsets 2 and 5 remove three characters.
    zeile()->setText(zeile()->text().remove(startOffset, endOffset - startOffset));
}

void ZeilenZugang::insertText(int offset, const QString& text)
{
    zeile()->setText(zeile()->text().insert(offset, text));
}

void ZeilenZugang::replaceText(int startOffset, int endOffset, const QString& text)
{
    // The third argument of replace is the new text, the second a length; equal offsets therefore
    // insert without removing anything.
    zeile()->setText(zeile()->text().replace(startOffset, endOffset - startOffset, text));
}
