#pragma once

// The moment of a window's first frame, the same way for every program that
// bench/startzeit.sh compares: once the window system has exposed the
// window, the next frame the event loop paints of it (with everything that
// was posted before, layouts included), taken when that frame has gone out.
// The wall-clock time is printed (nanoseconds since the epoch, for the
// script to subtract the launch from) and the process ends. With
// STARTZEIT_BILD=FILE.png the frame is saved there too (after the time is
// taken), to see that the programs show the same.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace erstes_bild {

inline void melden(QWidget& fenster)
{
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count()));
    std::fflush(stdout);
    if (const QString bild = qEnvironmentVariable("STARTZEIT_BILD"); !bild.isEmpty())
        fenster.grab().save(bild);
    QCoreApplication::quit();
}

// Waits for the window's next paint; once it has been handled (the whole
// window is painted and flushed in that one pass), the frame is out.
class NaechstesBild : public QObject {
public:
    explicit NaechstesBild(QWidget& fenster)
        : QObject(&fenster)
        , m_fenster(fenster)
    {
        fenster.installEventFilter(this);
        fenster.update();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &m_fenster && e->type() == QEvent::Paint && !m_gemalt) {
            m_gemalt = true;
            QTimer::singleShot(0, this, [this] { melden(m_fenster); });
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget& m_fenster;
    bool m_gemalt = false;
};

} // namespace erstes_bild

inline void zeigenUndEnden(QWidget& fenster)
{
    if (!(fenster.windowHandle() && fenster.windowHandle()->isExposed())) {
        QTimer::singleShot(0, &fenster, [&fenster] { zeigenUndEnden(fenster); });
        return;
    }
    new erstes_bild::NaechstesBild(fenster);
}
