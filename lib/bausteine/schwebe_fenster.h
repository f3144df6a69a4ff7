#pragma once

#include "app_global.h"

#include <QFrame>
#include <QPointer>

class QKeyEvent;

// A small window beside a control that never takes the keyboard: the
// control keeps it, and every key goes on reaching it (a help text, a list
// of matches). It closes when the control hides, when the control's window
// moves, resizes, hides or is left for another program, and on a press of
// the mouse anywhere but on itself or on the control, whose own click
// decides what happens.
class APP_EXPORT SchwebeFenster : public QFrame {
    Q_OBJECT
public:
    explicit SchwebeFenster(QWidget* anker);

    QWidget* anker() const { return m_anker; }
    // Shows it with its top left corner at ziel (global), moved as little as
    // needed to stay on the anchor's screen.
    void zeigeBei(QPoint ziel);

signals:
    void geschlossen();

protected:
    // Whether this key closes it; the key goes on to the control with the
    // keyboard, except Escape, which only closes it (and so does not also
    // leave the screen). Modifier keys alone never count. No key by default.
    virtual bool schliesstBei(const QKeyEvent& taste) const
    {
        Q_UNUSED(taste);
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool beiTaste(QEvent* event);

    QPointer<QWidget> m_anker;
    // The anchor's window, as it was when this one opened.
    QPointer<QWidget> m_fenster;
};
