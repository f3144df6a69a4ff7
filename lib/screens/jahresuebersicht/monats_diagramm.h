#pragma once

#include "app_global.h"

#include <QWidget>
#include <array>

class JahresUebersicht;
class QChartView;
class QChart;
class QGraphicsRectItem;

// Twelve stacked bars, one per month, one colour per employer, with a legend;
// the value of a piece shows as its tool-tip. Bars show the pay, or the hours
// when the user has no hourly rate.
//
// The keyboard walks the months (arrow keys, Home, End), a ring marks the
// chosen one, and a screen reader reads the chart as a list of the months
// with their sums, each employer's part as the month's description.
class APP_EXPORT MonatsDiagramm : public QWidget {
    Q_OBJECT
public:
    explicit MonatsDiagramm(QWidget* parent = nullptr);
    void setUebersicht(const JahresUebersicht& u);

    // For tests: the bar sets' names and their values per month.
    QStringList reihen() const;
    QList<double> werte(int reihe) const;

    // The month the keyboard is on, 0 to 11.
    int monat() const { return m_monat; }
    void waehleMonat(int monat);
    // "März: 3 Diensteinsätze, 4,50 Stunden, 90,00 €"
    QString monatsText(int monat) const { return m_texte[monat]; }
    // Each employer's part: "St. Marien: 2 Diensteinsätze, 60,00 €; …"
    QString monatsAnteile(int monat) const { return m_anteile[monat]; }
    // Where the month's bar stands, in this widget's coordinates.
    QRect monatsFeld(int monat) const;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void farbenAnpassen();
    void ringSetzen();
    void monatMelden();
    QChart* m_chart;
    QChartView* m_view;
    QGraphicsRectItem* m_ring;
    int m_monat = 0;
    std::array<QString, 12> m_texte;
    std::array<QString, 12> m_anteile;
};
