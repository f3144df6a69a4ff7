#pragma once

#include "app_global.h"
#include "bausteine/message_bar.h"

#include <QList>
#include <QWidget>
#include <functional>

class QStackedWidget;
class Seite;

// The stack of screens in the main window. Opening a route creates a fresh
// screen with its title bar on top; closing it tells the screen below.
class APP_EXPORT Navigator : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    // Creates the route's screen and shows it on top; nullptr for an unknown route.
    Seite* push(const QString& route);
    // Removes the screen (and any above it); the bottom screen stays.
    void pop(Seite* seite);
    // Removes every screen above the bottom one, each below told in turn.
    void zurBasis();
    // Puts a fresh screen of the route at the bottom in place of every screen
    // open now (none of them is told); nullptr for an unknown route.
    Seite* ersetzeBasis(const QString& route);
    // Asks each open screen from the top whether it may be left, as closing
    // the window does; false when one wants to stay.
    bool darfBeenden();

    // The database file was replaced under every open screen (a backup put
    // back): none of them may go on with what it loaded. By default a fresh
    // home screen replaces the stack and shows meldung; whoever hosts the
    // navigator may instead set a step of its own, which runs once control
    // is back in the event loop (the step may delete this navigator).
    void datenGewechselt(const QString& meldung);
    void setNachDatenwechsel(std::function<void(const QString& meldung)> schritt);

    Seite* oberste() const;
    int tiefe() const { return int(m_seiten.size()); }

    void zeigeNachricht(const QString& message, const QString& detail = {},
                        std::optional<MeldungsAktion> aktion = std::nullopt);
    MessageBar* messageBar() const { return m_messageBar; }
    // The height the screens give up at their bottom while a message shows
    // (0 while none does): a screen that fits itself to its height counts it
    // as its own, so that it does not change its layout with every message.
    int meldungsHoehe() const;

signals:
    void obersteSeiteGeaendert(Seite* seite);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Seite* erzeuge(const QString& route);
    void zeigeOben(Seite* seite);
    QWidget* rahmeFuer(Seite* seite);

    QStackedWidget* m_stack;
    MessageBar* m_messageBar;
    QList<Seite*> m_seiten;
    std::function<void(const QString&)> m_nachDatenwechsel;
};
