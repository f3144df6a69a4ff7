#pragma once

#include "app_global.h"
#include "bausteine/message_bar.h"
#include "daten/daten_melder.h"

#include <QPointer>
#include <QWidget>

class Fehler;
class Navigator;
class VeralteteDaten;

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

    // Opens a route above this screen; wiederGezeigt() follows when it closes.
    Seite* oeffneRoute(const QString& route);
    // Leaves this screen; the screen below is told.
    void schliessen();
    // The user asks to leave (back arrow, Escape, Alt+Left): leaves when
    // darfVerlassen() agrees.
    void zurueck();
    // Whether the user may leave now; a form with unsaved changes asks first.
    virtual bool darfVerlassen() { return true; }

    // Shows message in the message bar, but only while this screen is still shown.
    void _showSnackBar(const QString& message);
    // The same with one button, "Rückgängig" or "Öffnen" say.
    void _showSnackBar(const QString& message, const MeldungsAktion& aktion);
    // Shows a failure in the message bar: what failed, in German, then the
    // sentence of the failure's kind; the library's own text is the detail
    // behind the message. A screen still being built reports once it is on top.
    void zeigeFehler(const QString& was, const Fehler& fehler);

    // Widgets for the end of this screen's title bar (an information icon,
    // say); added before the screen is opened, in this order.
    void fuegeTitelAktionHinzu(QWidget* aktion);
    QList<QWidget*> titelAktionen() const;

    // The kinds of data this screen shows. A change to one of them, announced
    // while another screen covers this one, makes it stale: shown again, it
    // reloads them (ladeVeraltete). What it writes itself while on top, it
    // reloads itself.
    void zeigtDaten(Datenarten arten);

    // Whether the title bar above this screen shows. Screens with a title bar of
    // their own answer false.
    virtual bool zeigtTitelleiste() const { return true; }
    // Width of a floating button in the bottom right corner that the message
    // bar must leave uncovered.
    virtual int rechtsUntenFrei() const { return 0; }

signals:
    void titelGeaendert(const QString& titel);

protected:
    friend class Navigator;
    // The screen above this one has closed and this one shows again: it
    // reloads what went stale meanwhile.
    virtual void wiederGezeigt();
    // The kinds of data (of zeigtDaten) that changed while it was covered.
    virtual void ladeVeraltete(Datenarten veraltet) { Q_UNUSED(veraltet); }

private:
    VeralteteDaten* m_veraltet = nullptr;
    QList<QPointer<QWidget>> m_titelAktionen;
    QString m_titel;
    QString m_route;
    QPointer<Navigator> m_navigator;
};
