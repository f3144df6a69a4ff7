#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// A line edit as a screen reader meets it, as Qt tells it but for one
// thing: Qt reports its text's attributes as runs of no length, and Orca,
// which joins the runs to find the text it speaks, then leaves out the last
// character ("Anna Ber" for "Anna Berg", a km figure "12" as "1"). Here the
// text is one run. For every line edit of the program.
class ZeilenZugang : public QAccessibleWidget,
                     public QAccessibleTextInterface,
                     public QAccessibleEditableTextInterface {
public:
    explicit ZeilenZugang(QLineEdit* zeile);

    void* interface_cast(QAccessible::InterfaceType art) override;
    QString text(QAccessible::Text art) const override;
    void setText(QAccessible::Text art, const QString& text) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType art, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* zeile() const;
    // A hidden input (a password) gives no text away.
    bool zeigtText() const;
};
