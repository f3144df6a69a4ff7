#include "bausteine/help_bubble.h"

#include "bausteine/kontrast_farben.h"
#include "bausteine/zugang.h"
#include "plattform/plattform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
constexpr int spitze = 10; // length of the tip that points at the control
constexpr int radius = 10;
// Widest the label gets for plain text; formatted text may take 60 pixels more.
constexpr int maxBreite = 380;
} // namespace

HelpBubble* HelpBubble::zeige(QWidget* anker, const QString& text, Lage lage)
{
    auto* bubble = new HelpBubble(anker, text, lage);
    bubble->platziere(anker);
    bubble->melden();
    return bubble;
}

HelpBubble* HelpBubble::zeigeFormatiert(QWidget* anker, const QString& html, const QString& klartext,
                                        Lage lage)
{
    auto* bubble = new HelpBubble(anker, klartext, lage);
    bubble->m_label->setText(html);
    bubble->m_label->setFixedWidth(qMin(maxBreite + 60, bubble->m_label->sizeHint().width() + 2));
    bubble->adjustSize();
    bubble->platziere(anker);
    bubble->melden();
    return bubble;
}

HelpBubble::HelpBubble(QWidget* anker, const QString& text, Lage lage)
    : SchwebeFenster(anker)
    , m_text(text)
    , m_lage(lage)
    , m_label(new QLabel(alsHtml(text), this))
{
    setObjectName(QStringLiteral("helpBubble"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A reader speaks a tool-tip as it opens from F1 in its field.
    Zugang::setRolle(this, QAccessible::ToolTip);
    setAccessibleName(text);

    m_label->setObjectName(QStringLiteral("helpBubbleText"));
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    m_label->setOpenExternalLinks(false);
    m_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_label->setFocusPolicy(Qt::NoFocus);
    m_label->setAccessibleName(text);
    m_label->setForegroundRole(QPalette::ToolTipText);
    connect(m_label, &QLabel::linkActivated, this,
            [](const QString& link) { Plattform::urlLauncher().launch(QUrl(link)); });

    auto* layout = new QVBoxLayout(this);
    const bool links = lage == Lage::LinksVomAnker;
    layout->setContentsMargins(14, 12 + (links ? 0 : spitze), 14 + (links ? spitze : 0), 12);
    layout->addWidget(m_label);
    m_label->setFixedWidth(qMin(maxBreite, m_label->sizeHint().width() + 2));
    adjustSize();
}

// Qt tells readers nothing when a tool-tip window shows.
void HelpBubble::melden()
{
    if (isVisible())
        Zugang::melden(this);
}

QString HelpBubble::alsHtml(const QString& text)
{
    static const QRegularExpression adresse(QStringLiteral("(https?://[^\\s<]+)"));
    // Escaping comes first: done later it would also escape the tags that the next two steps
    // insert.
    QString html = text.toHtmlEscaped();
    html.replace(adresse, QStringLiteral("<a href=\"\\1\">\\1</a>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

void HelpBubble::platziere(QWidget* anker)
{
    const QRect a(anker->mapToGlobal(QPoint(0, 0)), anker->size());
    if (m_lage == Lage::LinksVomAnker)
        zeigeBei(QPoint(a.left() - width(), a.center().y() - height() / 2));
    else
        zeigeBei(QPoint(a.center().x() - width() / 2, a.bottom()));
}

bool HelpBubble::schliesstBei(const QKeyEvent& taste) const
{
    return taste.key() != Qt::Key_F1;
}

QPainterPath HelpBubble::umriss() const
{
    // Half a pixel in, so the one-pixel outline lies on whole pixels.
    QRectF koerper = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath form;
    if (m_lage == Lage::LinksVomAnker) {
        // The body gives up room for the tip. With a width of 200 its right edge moves from 198.5
        // to 188.5, and the tip runs from 187.5 to 198. That one pixel of overlap lets united()
        // join both into a single shape.
        koerper.setRight(koerper.right() - spitze);
        form.addRoundedRect(koerper, radius, radius);
        const qreal y = koerper.center().y();
        QPainterPath tip;
        tip.moveTo(koerper.right() - 1, y - spitze);
        tip.lineTo(rect().right() - 1, y);
        tip.lineTo(koerper.right() - 1, y + spitze);
        tip.closeSubpath();
        form = form.united(tip);
    } else {
        koerper.setTop(koerper.top() + spitze);
        form.addRoundedRect(koerper, radius, radius);
        const qreal x = koerper.center().x();
        QPainterPath tip;
        tip.moveTo(x - spitze, koerper.top() + 1);
        tip.lineTo(x, 1);
        tip.lineTo(x + spitze, koerper.top() + 1);
        tip.closeSubpath();
        form = form.united(tip);
    }
    return form.simplified();
}

void HelpBubble::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Everything outside the outline is cut away from the window itself; a
    // translucent background would show black corners without a compositor.
    // The mask reaches half a pixel beyond the outline so the pen stays whole.
    QPainterPathStroker rand;
    // A stroke 2 wide adds one pixel on either side of the path, of which the drawn pen needs
    // half.
    rand.setWidth(2);
    const QPainterPath aussen = umriss().united(rand.createStroke(umriss()));
    setMask(QRegion(aussen.toFillPolygon().toPolygon()));
}

void HelpBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // What the mask lets through around the outline takes the fill colour, so
    // no window background shows between outline and mask edge.
    painter.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(KontrastFarben::rahmen(palette()), 1));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawPath(umriss());
}
