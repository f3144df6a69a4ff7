#pragma once

#include "app_global.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keys a screen keeps for its shortcuts even where a text field would take
// them for itself: with the key scheme of X11 a line edit or text edit
// claims Ctrl+E ("end of line") and Ctrl+U ("delete the line") before any
// shortcut, so that a shortcut on such a key did nothing while the keyboard
// was in a field (and on the home screen it always is). Registered for an
// area, the key goes to the area's shortcut wherever in the area the
// keyboard is.
class APP_EXPORT KuerzelVorrang : public QObject {
    Q_OBJECT
public:
    static void fuer(QWidget* bereich, const QList<QKeySequence>& tasten);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Eintrag {
        QPointer<QWidget> bereich;
        QList<QKeySequence> tasten;
    };
    static KuerzelVorrang& instanz();

    QList<Eintrag> m_eintraege;
};
