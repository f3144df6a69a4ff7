#pragma once

#include "app_global.h"

#include <QAccessible>

class QWidget;

// What a screen reader learns beyond what Qt tells it of plain widgets: the
// role of a container that is a list, a list entry, a screen or a message,
// and that a message shows something new.
namespace Zugang {

// Makes the interfaces of this file the program's; every drop-down that
// cannot be typed into tells its value (AuswahlZugang), every line edit its
// whole text (ZeilenZugang). At start-up.
APP_EXPORT void einrichten();

// Gives the widget this role for assistive technology. Call it before the
// widget is first asked about (in its constructor): the answer is kept.
APP_EXPORT void setRolle(QWidget* widget, QAccessible::Role rolle);

// Makes the widget's interface for assistive technology with fabrik (a
// widget that shows more than Qt knows of it: parts that are no widgets).
// Called from the widget's constructor, as setRolle.
using Fabrik = QAccessibleInterface* (*)(QWidget* widget);
APP_EXPORT void setSchnittstelle(QWidget* widget, Fabrik fabrik);

// Tells screen readers that the widget, a notification, shows its text anew,
// so that they speak it again even when it was already on the screen.
APP_EXPORT void melden(QWidget* widget);

// Has a notification said once more after every focus report that follows,
// until the user's next key or click: a reader speaks a new focus over
// what it said before (a dialog gone, the window back, a list's entry), so
// the message would be cut off. nullptr, or another notification, ends it.
APP_EXPORT void nachFokusWiederholen(QWidget* meldung);
// Whoever hands focus reports on to the readers calls this after each.
APP_EXPORT void fokusGemeldet();

// Puts the container's children in the order of its layout, which is the
// order a screen reader walks them in (by default it is the order they were
// made in). Also their stacking order: not for containers with overlays.
APP_EXPORT void ordneNachLayout(QWidget* behaelter);

// Deletes a widget that has gone from the screen (a closed screen, an
// answered dialog) once the event loop is back, or, while a reader listens,
// only some seconds later: Orca works through its events behind the
// program, and when the control it last spoke is gone by then, it fails to
// speak the next focus at all. Hide the widget first.
APP_EXPORT void entfernenWennGehoert(QObject* objekt);
constexpr int nachlaufFuerVorleserMs = 10000;

// The widget's name as a screen reader reads it ("" without an interface).
APP_EXPORT QString name(QObject* objekt);

} // namespace Zugang
