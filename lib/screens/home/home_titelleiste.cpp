/*
 * Paints the home screen's title bar and turns clicks on its two buttons into signals. The banner
 * is requested from HomeVorarbeit when the bar is constructed; the first paint collects the
 * picture, waiting if need be, and later paints reuse it. A second cache holds the picture scaled
 * for the current bar size and pixel density. If the picture can't be loaded, the bar is filled
 * with a plain dark blue, so the white title and icons still stand out.
 */
#include "screens/home/home_titelleiste.h"

#include "screens/home/home_vorarbeit.h"
#include "shell/schriften.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int hoehe = 72;
const QColor aufDemBanner(Qt::white);

// The banner is dark in both themes, so the buttons are drawn in white on it.
QIcon zeichne(bool punkte)
{
    QPixmap bild(48, 48);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(aufDemBanner);
    if (punkte) {
        // Three dots centred at y = 12, 24 and 36, symmetric about the middle of the 48-pixel
        // picture.
        for (int i = 0; i < 3; ++i)
            painter.drawEllipse(QPointF(24, 12 + i * 12), 3.6, 3.6);
    } else {
        // The bars start at y = 11, 22 and 33 and are 4 high, so they span 11 to 37 around the
        // centre 24.
        for (int i = 0; i < 3; ++i)
            painter.drawRoundedRect(QRectF(8, 11 + i * 11, 32, 4), 2, 2);
    }
    return QIcon(bild);
}

QToolButton* knopf(const QString& name, const QString& text, bool punkte, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(zeichne(punkte));
    button->setIconSize(QSize(26, 26));
    button->setAutoRaise(true);
    button->setFixedSize(44, 44);
    button->setToolTip(text);
    // Screen readers get the text before the key hint: "Weitere Aktionen (Alt+E)" becomes "Weitere
    // Aktionen".
    button->setAccessibleName(text.section(QStringLiteral(" ("), 0, 0));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

HomeTitelleiste::HomeTitelleiste(QWidget* parent)
    : QFrame(parent)
    , m_bannerLaden(HomeVorarbeit::banner())
    , m_start(knopf(QStringLiteral("startMenueButton"), QStringLiteral("Hauptmenü öffnen (F10 oder Alt+M)"),
                    false, this))
    , m_titel(new QLabel(QStringLiteral("Tavik - Dienste"), this))
    , m_ende(knopf(QStringLiteral("endMenueButton"), QStringLiteral("Weitere Aktionen (Alt+E)"), true, this))
{
    setObjectName(QStringLiteral("homeTitelleiste"));
    setFixedHeight(hoehe);

    m_titel->setObjectName(QStringLiteral("homeTitel"));
    QFont schrift(Schriften::hungryFood);
    schrift.setPointSizeF(24);
    m_titel->setFont(schrift);
    m_titel->setAlignment(Qt::AlignCenter);
    QPalette farben = m_titel->palette();
    farben.setColor(QPalette::WindowText, aufDemBanner);
    m_titel->setPalette(farben);
    m_titel->setAccessibleName(m_titel->text());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_start);
    layout->addWidget(m_titel, 1);
    layout->addWidget(m_ende);

    connect(m_start, &QToolButton::clicked, this, &HomeTitelleiste::startMenueGewuenscht);
    connect(m_ende, &QToolButton::clicked, this, &HomeTitelleiste::endMenueGewuenscht);
}

const QImage& HomeTitelleiste::banner()
{
    // get() blocks until the picture is decoded and leaves the future invalid, so this branch runs
    // once and m_banner serves from then on.
    if (m_bannerLaden.valid())
        m_banner = m_bannerLaden.get();
    return m_banner;
}

void HomeTitelleiste::paintEvent(QPaintEvent*)
{
    // The banner covers the whole bar, cut at the sides rather than squeezed.
    QPainter painter(this);
    const QImage& bild = banner();
    if (bild.isNull()) {
        painter.fillRect(rect(), QColor(0x26, 0x3A, 0x5E));
        return;
    }
    // Expanding fills both dimensions: a 2000 x 200 picture on a 600 x 72 bar becomes 720 x 72,
    // and the excess 120 is cut, 60 on each side.
    const QSize groesse = bild.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const qreal dpr = devicePixelRatioF();
    if (m_bannerInGroesse.isNull() || m_bannerInGroesse.deviceIndependentSize().toSize() != groesse ||
        m_bannerInGroesse.devicePixelRatio() != dpr) {
        m_bannerInGroesse =
            QPixmap::fromImage(bild.scaled(groesse * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_bannerInGroesse.setDevicePixelRatio(dpr);
    }
    const QRect ziel(QPoint((width() - groesse.width()) / 2, (height() - groesse.height()) / 2), groesse);
    painter.drawPixmap(ziel.topLeft(), m_bannerInGroesse);
}
