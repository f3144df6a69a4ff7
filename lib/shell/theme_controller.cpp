/*
 * Keeps the application's palette and font in step with the chosen theme. Both the immediate and
 * the animated way end in anwenden, which records the palette on screen, so the next blend can
 * start from it.
 */
#include "shell/theme_controller.h"

#include "shell/theme.h"

#include <QApplication>
#include <QVariantAnimation>

ThemeController::ThemeController(QObject* parent)
    : QObject(parent)
    , m_basisSchrift(QApplication::font())
    , m_aktuell(Theme::hell())
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(uebergangMs);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
}

void ThemeController::setzeSofort(bool dunkel)
{
    m_animation->stop();
    m_dunkel = dunkel;
    QApplication::setFont(Theme::schrift(dunkel, m_basisSchrift));
    anwenden(dunkel ? Theme::dunkel() : Theme::hell());
    emit themeGewechselt(dunkel);
}

void ThemeController::wechsle(bool dunkel)
{
    // A repeated request is dropped only when nothing is running; during a blend it starts a new
    // one.
    if (dunkel == m_dunkel && m_animation->state() != QAbstractAnimation::Running)
        return;
    m_animation->stop();
    // Without this the earlier run's handlers would also fire and apply their own palettes.
    m_animation->disconnect(this);
    m_dunkel = dunkel;
    // A change of mind halfway starts from the mixed colours, so nothing jumps.
    const QPalette von = m_aktuell;
    const QPalette nach = dunkel ? Theme::dunkel() : Theme::hell();
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this, von, nach](const QVariant& t) { anwenden(Theme::mischen(von, nach, t.toReal())); });
    connect(m_animation, &QVariantAnimation::finished, this, [this, nach, dunkel] {
        anwenden(nach);
        QApplication::setFont(Theme::schrift(dunkel, m_basisSchrift));
        emit themeGewechselt(dunkel);
    });
    m_animation->start();
}

void ThemeController::anwenden(const QPalette& palette)
{
    m_aktuell = palette;
    QApplication::setPalette(palette);
}
