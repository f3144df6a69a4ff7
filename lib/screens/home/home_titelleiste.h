#pragma once

#include "app_global.h"

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <future>

class QLabel;
class QToolButton;

// The home screen's own title bar: the banner picture as its background, the
// program's title in the display face, the button of the start menu at the
// start and the three dots of the end menu at the end.
class APP_EXPORT HomeTitelleiste : public QFrame {
    Q_OBJECT
public:
    explicit HomeTitelleiste(QWidget* parent = nullptr);

    QLabel* titel() const { return m_titel; }
    QToolButton* startMenueButton() const { return m_start; }
    QToolButton* endMenueButton() const { return m_ende; }

signals:
    void startMenueGewuenscht();
    void endMenueGewuenscht();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& banner();

    // Decoding the wide banner costs about as much as building the rest of
    // the bar, so it happens in another thread until the first paint needs it.
    std::future<QImage> m_bannerLaden;
    QImage m_banner;
    QPixmap m_bannerInGroesse; // scaled once per size, not on every paint
    QToolButton* m_start;
    QLabel* m_titel;
    QToolButton* m_ende;
};
