#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A drop-down as a screen reader meets it: its chosen entry is its value,
// spoken with it on focus and anew after every change while it has the
// keyboard (an arrow key, a typed search's match); its count stays its
// description. Qt's own interface names the entry only as the box's name,
// which a reader replaces by the label, and tells changes in a way Orca
// ignores. The entry is offered as the box's text, wholly selected, as an
// editable box shows a chosen entry; a change is told as that text
// inserted, which Orca speaks. For every drop-down that cannot be typed into.
class AuswahlZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AuswahlZugang(QComboBox* box);

    static QAccessibleInterface* erzeuge(QWidget* box);
    // What the box says now: the chosen entry, or what a search offers.
    static QString wert(const QComboBox* box);

    void* interface_cast(QAccessible::InterfaceType art) override;
    QString text(QAccessible::Text art) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& aktion) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QComboBox* box() const;
};
