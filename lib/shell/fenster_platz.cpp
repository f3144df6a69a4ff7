#include "shell/fenster_platz.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// A usual title bar and border, as long as the window system has not told
// the real ones (before the first show).
constexpr QMargins geschaetzterRand{6, 36, 6, 6};

QMargins rahmenVon(const QWidget* fenster)
{
    const QRect aussen = fenster->frameGeometry();
    const QRect innen = fenster->geometry();
    const QMargins gemessen(innen.left() - aussen.left(), innen.top() - aussen.top(),
                            aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    return gemessen.isNull() ? geschaetzterRand : gemessen;
}

// Once shown, moves the window by its real frame where that lies outside the screen.
class NachDemZeigen : public QObject {
public:
    explicit NachDemZeigen(QWidget* fenster)
        : QObject(fenster)
        , m_fenster(fenster)
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_fenster && e->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                nachmessen();
                deleteLater();
            });
        return QObject::eventFilter(o, e);
    }

private:
    void nachmessen()
    {
        const QScreen* bildschirm = FensterPlatz::bildschirm(m_fenster);
        if (!bildschirm || m_fenster->isMaximized() || m_fenster->isFullScreen())
            return;
        // Placed again with the frame the window system has given, where the
        // guess was off; nothing moves when it was right.
        const QRect frei = bildschirm->availableGeometry();
        const QMargins rand = rahmenVon(m_fenster);
        const QRect ziel = FensterPlatz::innen(m_fenster->size(), frei, rand);
        m_fenster->setMinimumSize(FensterPlatz::minimum(frei, rand));
        if (ziel != m_fenster->geometry())
            m_fenster->setGeometry(ziel);
    }

    QWidget* m_fenster;
};

} // namespace

QSize FensterPlatz::minimum(const QRect& verfuegbar, const QMargins& rand)
{
    const QSize platz = verfuegbar.size().shrunkBy(rand);
    return mindestGroesse.boundedTo(platz).expandedTo(QSize(1, 1));
}

QRect FensterPlatz::innen(const QSize& gewuenscht, const QRect& verfuegbar, const QMargins& rand)
{
    const QSize platz = verfuegbar.size().shrunkBy(rand);
    const QSize groesse = gewuenscht.expandedTo(minimum(verfuegbar, rand)).boundedTo(platz);
    // Centred as a whole, frame included; never above or left of the area.
    const QSize aussen = groesse.grownBy(rand);
    const int x = verfuegbar.left() + std::max(0, (verfuegbar.width() - aussen.width()) / 2);
    const int y = verfuegbar.top() + std::max(0, (verfuegbar.height() - aussen.height()) / 2);
    return {QPoint(x + rand.left(), y + rand.top()), groesse};
}

QScreen* FensterPlatz::bildschirm(const QWidget* fenster)
{
    // Where the window lies; before it is shown, its own screen may still be the primary one.
    if (QScreen* dort = QGuiApplication::screenAt(fenster->geometry().center()))
        return dort;
    return fenster->screen();
}

void FensterPlatz::einpassen(QWidget* fenster)
{
    const QScreen* bildschirm = FensterPlatz::bildschirm(fenster);
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    const QMargins rand = rahmenVon(fenster);
    fenster->setMinimumSize(minimum(frei, rand));
    fenster->setGeometry(innen(fenster->size(), frei, rand));
    new NachDemZeigen(fenster);
}
