#pragma once

#include "app_global.h"

#include <QObject>

class QWidget;

// Keeps the mouse wheel from changing a drop-down, spin box or date field that
// the user is only scrolling past: without the keyboard focus the widget gets
// no wheel event, which goes on to its parent so that the page scrolls. The
// protected widget takes the focus by click and Tab only (Qt::StrongFocus).
class APP_EXPORT RadSperre : public QObject {
    Q_OBJECT
public:
    // Protects one widget; protecting it again changes nothing.
    static void schuetze(QWidget* widget);
    // Protects every drop-down and spin box (date and time edits included)
    // inside wurzel, for forms built from plain Qt widgets.
    static void schuetzeAlleUnter(QWidget* wurzel);

    static bool istGeschuetzt(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit RadSperre(QWidget* widget);
};
