/*
 * Draws the month chart with Qt Charts and registers itself as the program's chart when its module
 * loads. Each zeichne discards the old series and axes and builds one stacked series with a bar
 * set per employer, then new axes and colours. The ring is a separate item in the same scene,
 * placed from the plot area and the chosen month of the base class, so it has to follow both.
 * reihen and werte read back from the chart itself what was drawn.
 */
#include "screens/jahresuebersicht/monats_diagramm_charts.h"

#include "bausteine/kontrast_farben.h"
#include "bausteine/kurz_text.h"
#include "jahresuebersicht/jahres_texte.h"
#include "jahresuebersicht/jahres_uebersicht.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QEvent>
#include <QGraphicsRectItem>
#include <QLegendMarker>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

// Told apart in light and in dark, and by readers with a red-green weakness
// (Okabe–Ito); more employers than colours go round again.
const QColor farben[] = {QColor(0x00, 0x72, 0xb2), QColor(0xe6, 0x9f, 0x00), QColor(0x00, 0x9e, 0x73),
                         QColor(0xcc, 0x79, 0xa7), QColor(0x56, 0xb4, 0xe9), QColor(0xd5, 0x5e, 0x00),
                         QColor(0xf0, 0xe4, 0x42), QColor(0x99, 0x99, 0x99)};

// The program's chart, once this module is loaded.
const bool angemeldet = (MonatsDiagramm::anmelden([](QWidget* parent) -> MonatsDiagramm* {
                             // The lambda captures nothing, so it converts to the plain function
                             // pointer Erzeuger. The comma expression around it yields true, which
                             // lets the initialiser of a constant make the call at load time.
                             return new ChartsMonatsDiagramm(parent);
                         }),
                         true);

} // namespace

ChartsMonatsDiagramm::ChartsMonatsDiagramm(QWidget* parent)
    : MonatsDiagramm(parent)
    , m_chart(new QChart)
    , m_view(new QChartView(m_chart, this))
    , m_ring(new QGraphicsRectItem)
{
    // The focus has to stay on the outer widget, whose key and focus handlers move the month and
    // show the ring.
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_ring->setZValue(10);
    m_ring->setVisible(false);
    // The view has put the chart into its scene by now, so scene() is not null; the scene takes
    // ownership of the ring.
    m_chart->scene()->addItem(m_ring);
    // The plot area moves with the widget's size and the width of the axis labels, and the ring is
    // computed from it.
    connect(m_chart, &QChart::plotAreaChanged, this, &ChartsMonatsDiagramm::ringSetzen);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chart->setBackgroundRoundness(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    farbenAnpassen();
}

void ChartsMonatsDiagramm::zeichne(const JahresUebersicht& u, bool inEuro)
{
    // This deletes the series with their bar sets, and with these the hover connections made
    // below.
    m_chart->removeAllSeries();
    // A removed axis is handed back, not deleted: each year shown would
    // otherwise leave its two axes behind.
    for (QAbstractAxis* achse : m_chart->axes()) {
        m_chart->removeAxis(achse);
        delete achse;
    }
    double hoechster = 0.0;
    auto* reihe = new QStackedBarSeries;
    for (int g = 0; g < u.gemeinden.size(); ++g) {
        const auto& gemeinde = u.gemeinden[g];
        const QString name = KurzText::anzeige(gemeinde.name, KurzText::zeile);
        auto* satz = new QBarSet(name);
        // With eight colours the ninth employer has g = 8, and 8 % 8 = 0 gives the first colour
        // again.
        satz->setColor(farben[g % std::size(farben)]);
        satz->setBorderColor(Qt::transparent);
        QStringList tipps;
        for (int m = 0; m < 12; ++m) {
            const auto& w = gemeinde.monate[m];
            const auto betrag = u.verguetung(w);
            // A figure that is no number draws no bar; the screen says why.
            const double wert = inEuro ? *betrag : w.stunden;
            const double balken = JahresTexte::einheiten(wert, 2) ? wert : 0.0;
            // Months without services are appended as 0 too: the position in the set is the month,
            // which the hover handler and werte rely on.
            satz->append(balken);
            // This is the tallest single piece, not the stack: pieces of 30 and 40 give 40, though
            // the bar reaches 70. It only decides below whether there is anything to scale.
            hoechster = std::max(hoechster, balken);
            tipps << QStringLiteral("%1, %2\n%3, %4 Stunden%5")
                         .arg(name, JahresTexte::monat(m + 1), JahresTexte::dienste(w.dienste),
                              JahresTexte::stunden(w.stunden),
                              betrag ? QStringLiteral(", ") + JahresTexte::euro(*betrag) : QString());
        }
        // The tips are captured by value because the list ends with this pass of the loop, while
        // the handler lives as long as the bar set.
        connect(satz, &QBarSet::hovered, this, [this, tipps](bool drin, int monat) {
            if (drin && monat >= 0 && monat < tipps.size())
                QToolTip::showText(QCursor::pos(), tipps[monat], m_view);
            else
                QToolTip::hideText();
        });
        reihe->append(satz);
    }
    // The chart takes ownership of the series. Series and axis must both belong to the chart
    // before attachAxis can link them.
    m_chart->addSeries(reihe);

    auto* monate = new QBarCategoryAxis;
    for (int m = 1; m <= 12; ++m)
        monate->append(JahresTexte::monatKurz(m));
    m_chart->addAxis(monate, Qt::AlignBottom);
    reihe->attachAxis(monate);
    auto* werte = new QValueAxis;
    // The label format goes through printf in Latin-1: the unit stands in the title.
    werte->setLabelFormat(QStringLiteral("%.0f"));
    werte->setTitleText(inEuro ? QStringLiteral("Vergütung in €") : QStringLiteral("Stunden"));
    werte->setMin(0);
    m_chart->addAxis(werte, Qt::AlignLeft);
    reihe->attachAxis(werte);
    // Nice numbers of an empty range are no numbers.
    if (hoechster > 0.0)
        werte->applyNiceNumbers();
    else
        werte->setMax(1);
    m_chart->legend()->setVisible(!u.gemeinden.isEmpty());
    // The axes are new and carry Qt's own colours until this call.
    farbenAnpassen();
}

QStringList ChartsMonatsDiagramm::reihen() const
{
    QStringList namen;
    // The cast holds because zeichne adds no other kind of series. Before the first zeichne the
    // list is empty.
    for (QAbstractSeries* s : m_chart->series())
        for (QBarSet* satz : static_cast<QStackedBarSeries*>(s)->barSets())
            namen << satz->label();
    return namen;
}

QList<double> ChartsMonatsDiagramm::werte(int reihe) const
{
    QList<double> liste;
    for (QAbstractSeries* s : m_chart->series()) {
        const auto saetze = static_cast<QStackedBarSeries*>(s)->barSets();
        // An index past the last employer gives an empty list.
        if (reihe < saetze.size())
            for (int i = 0; i < saetze[reihe]->count(); ++i)
                liste << saetze[reihe]->at(i);
    }
    return liste;
}

QRect ChartsMonatsDiagramm::monatsFeld(int monat) const
{
    // Each month takes a twelfth of the plot area: 600 wide from left 50, month 2 starts at 50 + 2
    // * 50 = 150. The field then goes from chart to scene to view coordinates, and the view's
    // position turns these into the widget's.
    const QRectF flaeche = m_chart->plotArea();
    const qreal breite = flaeche.width() / 12;
    const QRectF feld(flaeche.left() + breite * monat, flaeche.top(), breite, flaeche.height());
    const QRect imView = m_view->mapFromScene(m_chart->mapToScene(feld)).boundingRect();
    return imView.translated(m_view->pos());
}

void ChartsMonatsDiagramm::ringSetzen()
{
    const QRectF flaeche = m_chart->plotArea();
    const qreal breite = flaeche.width() / 12;
    // The same column as in monatsFeld, but in chart coordinates and drawn in by 1 on each side,
    // so the ring stays within its month.
    m_ring->setRect(QRectF(flaeche.left() + breite * monat(), flaeche.top(), breite, flaeche.height())
                        .adjusted(1, 1, -1, -1));
    m_ring->setVisible(hasFocus());
}

void ChartsMonatsDiagramm::changeEvent(QEvent* event)
{
    MonatsDiagramm::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        farbenAnpassen();
}

// The chart draws on the window's own colours, so light and dark read alike.
void ChartsMonatsDiagramm::farbenAnpassen()
{
    // Runs at construction, after each zeichne and on a palette change. At construction there are
    // no axes yet, so the loop below does nothing.
    const QPalette p = palette();
    m_chart->setBackgroundBrush(p.color(QPalette::Base));
    m_chart->setBackgroundPen(QPen(KontrastFarben::rahmen(p)));
    m_chart->legend()->setLabelColor(p.color(QPalette::Text));
    m_view->setBackgroundBrush(p.color(QPalette::Window));
    m_ring->setPen(QPen(KontrastFarben::fokus(p), 2));
    for (QAbstractAxis* achse : m_chart->axes()) {
        achse->setLabelsColor(p.color(QPalette::Text));
        achse->setTitleBrush(p.color(QPalette::Text));
        achse->setLinePenColor(KontrastFarben::rahmen(p));
        achse->setGridLineColor(KontrastFarben::rahmen(p));
    }
}
