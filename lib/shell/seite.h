#pragma once

#include "app_global.h"

#include <QPointer>
#include <QWidget>

class Navigator;

// Base of every screen on the stack. A screen knows the navigator that holds it,
// can open further routes above itself, close itself, and report results in the
// message bar while it is the screen on top.
class APP_EXPORT Seite : public QWidget {
    Q_OBJECT
public:
    explicit Seite(QWidget* parent = nullptr);

    QString titel() const { return m_titel; }
    void setTitel(const QString& titel);

    QString route() const { return m_route; }
    void setRoute(const QString& route) { m_route = route; }

    void setNavigator(Navigator* navigator);
    Navigator* navigator() const;

    // True while this screen is the one the user sees.
    bool istObersteSeite() const;

    // Opens a route above this screen; routeGeschlossen() follows when it closes.
    Seite* oeffneRoute(const QString& route);
    // Leaves this screen; the screen below is told.
    void schliessen();

    // Shows message in the message bar, but only while this screen is still shown.
    void _showSnackBar(const QString& message);

    // Whether the title bar above this screen shows. Screens with a title bar of
    // their own answer false.
    virtual bool zeigtTitelleiste() const { return true; }

signals:
    void titelGeaendert(const QString& titel);

protected:
    friend class Navigator;
    // A screen opened above this one by route has closed.
    virtual void routeGeschlossen(const QString& route) { Q_UNUSED(route); }

private:
    QString m_titel;
    QString m_route;
    QPointer<Navigator> m_navigator;
};
