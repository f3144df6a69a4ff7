#pragma once

#include "app_global.h"

#include <QObject>
#include <QPointer>
#include <deque>
#include <memory>

class QEvent;

// Holds back every key, click and wheel turn of the program from its creation
// until freigeben(), so that nothing the user starts can write before
// start-up has finished checking the database; the window keeps painting.
// What was held is then handed on in the order it came, one event per turn
// of the event loop, as if typed just now: keys go to whatever has the
// keyboard by then (so Tab moves on before the next key arrives), and a
// shortcut acts only when its key's turn comes. Input that arrives while the
// held input is still being handed on waits behind it. Destroying the lock
// before freigeben() drops what it holds.
class APP_EXPORT EingabeSperre : public QObject {
    Q_OBJECT
public:
    explicit EingabeSperre(QObject* parent = nullptr);
    ~EingabeSperre() override;

    // Lets the held input go; the lock deletes itself once all of it is handed on.
    void freigeben();
    // How many events wait.
    int wartend() const { return int(m_schlange.size()); }

signals:
    // Every held event has been handed on; the lock is gone with the next turn.
    void abgearbeitet();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    struct Gehalten {
        QPointer<QObject> ziel;
        std::unique_ptr<QEvent> ereignis;
        bool anFokus = false; // a key from the window system: for whatever has the keyboard then
    };

    bool haelt() const { return m_halten || !m_schlange.empty(); }
    void halte(QObject* ziel, QEvent* ereignis, bool anFokus);
    static QObject* tastenZiel(QObject* getipptIn);
    void planen();
    void naechstes();
    void cursorZurueck();

    std::deque<Gehalten> m_schlange;
    bool m_halten = true;
    bool m_cursorGesetzt = false;
    bool m_naechstesGeplant = false;
    // Above 0 while a held event is being handed on: what it sets off passes.
    int m_weitergabe = 0;
};
