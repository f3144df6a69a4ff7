#pragma once

#include "app_global.h"

#include <QObject>

// While a modal question is open, the shortcuts of the window beneath it do
// nothing; their key goes to the question instead.
//
// Qt tries the shortcuts of a key before it asks whether a modal dialog
// blocks the window, and matches them against the widget that Qt last saw
// with the keyboard. Until the system has made the new question the active
// window (asynchronously: Windows, and Wine on X11, take a moment), that is
// still a widget of the screen beneath: Escape meant for the question closed
// the screen and the question with it, Delete asked a second question over
// the first.
class APP_EXPORT FrageHatDieTasten : public QObject {
    Q_OBJECT
public:
    // Once per application; later calls do nothing.
    static void einrichten();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_gibtWeiter = false;
};
