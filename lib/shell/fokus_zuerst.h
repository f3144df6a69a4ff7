#pragma once

#include "app_global.h"

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps screen readers on the focus. Only while one listens.
//
// A line edit reached by Tab selects its text (a date field shows its typed
// form) in its focusInEvent, and Qt reports the focus only after that; Orca
// takes the caret moved first for the focus without a word, and the focus
// report after it is old news, so a field was silent on its first Tab. Here
// the line edit's focusInEvent runs once the focus has been reported.
//
// And a screen that hands the focus on to its first control from its own
// focusInEvent (a list to its first card) has Qt report the screen after the
// control; the focus where it ended is reported once more.
//
// And a field reports its caret while its screen is being built or filled:
// when the screen then gives it the focus, Orca takes that old caret report
// for the focus, without a word, and the focus report after it for old news,
// so a new screen's first field was silent. A caret report from a field
// without the keyboard is nothing a reader presents; it is not sent.
class APP_EXPORT FokusZuerst : public QObject {
    Q_OBJECT
public:
    // Once per application; later calls do nothing.
    static void einrichten();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zuletztMelden();

    bool m_gemeldet = true;
    QPointer<QWidget> m_durchlassen;
};
