#pragma once

#include "app_global.h"

#include <QWidget>

class JahresUebersicht;
class QChartView;
class QChart;

// Twelve stacked bars, one per month, one colour per employer, with a legend;
// the value of a piece shows as its tool-tip. Bars show the pay, or the hours
// when the user has no hourly rate.
class APP_EXPORT MonatsDiagramm : public QWidget {
    Q_OBJECT
public:
    explicit MonatsDiagramm(QWidget* parent = nullptr);
    void setUebersicht(const JahresUebersicht& u);

    // For tests: the bar sets' names and their values per month.
    QStringList reihen() const;
    QList<double> werte(int reihe) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void farbenAnpassen();
    QChart* m_chart;
    QChartView* m_view;
};
