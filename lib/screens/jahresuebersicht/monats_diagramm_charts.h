/*
 * Declares the Qt Charts variant of the month chart: it overrides the base class's drawing, ring
 * and month-geometry functions, and forward declarations spare whoever includes it the Qt Charts
 * headers.
 */
#pragma once

#include "screens/jahresuebersicht/monats_diagramm.h"

class QChart;
class QChartView;
class QGraphicsRectItem;

// The month chart drawn with Qt Charts, in the chart's module.
class ChartsMonatsDiagramm : public MonatsDiagramm {
    Q_OBJECT
public:
    explicit ChartsMonatsDiagramm(QWidget* parent);

    QStringList reihen() const override;
    QList<double> werte(int reihe) const override;
    QRect monatsFeld(int monat) const override;

protected:
    void zeichne(const JahresUebersicht& u, bool inEuro) override;
    void ringSetzen() override;
    void changeEvent(QEvent* event) override;

private:
    void farbenAnpassen();

    QChart* m_chart;
    QChartView* m_view;
    QGraphicsRectItem* m_ring;
};
