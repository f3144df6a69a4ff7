#pragma once

#include "app_global.h"

#include <QWidget>
#include <array>

class JahresUebersicht;

// Twelve stacked bars, one per month, one colour per employer, with a legend;
// the value of a piece shows as its tool-tip. Bars show the pay, or the hours
// when the user has no hourly rate.
//
// The keyboard walks the months (arrow keys, Home, End), a ring marks the
// chosen one, and a screen reader reads the chart as a list of the months
// with their sums, each employer's part as the month's description.
//
// The chart itself is drawn with Qt Charts by the chart's module
// (ChartsMonatsDiagramm), loaded when the first chart is made (see Modul).
class APP_EXPORT MonatsDiagramm : public QWidget {
    Q_OBJECT
public:
    // A new chart; throws Fehler when its module is missing.
    static MonatsDiagramm* erzeuge(QWidget* parent);

    void setUebersicht(const JahresUebersicht& u);

    // For tests: the bar sets' names and their values per month.
    virtual QStringList reihen() const = 0;
    virtual QList<double> werte(int reihe) const = 0;

    // The month the keyboard is on, 0 to 11.
    int monat() const { return m_monat; }
    void waehleMonat(int monat);
    // "März: 3 Diensteinsätze, 4,50 Stunden, 90,00 €"
    QString monatsText(int monat) const { return m_texte[monat]; }
    // Each employer's part: "St. Marien: 2 Diensteinsätze, 60,00 €; …"
    QString monatsAnteile(int monat) const { return m_anteile[monat]; }
    // Where the month's bar stands, in this widget's coordinates.
    virtual QRect monatsFeld(int monat) const = 0;

    // The chart's module registers its chart as it loads.
    using Erzeuger = MonatsDiagramm* (*)(QWidget* parent);
    static void anmelden(Erzeuger erzeuger);

protected:
    explicit MonatsDiagramm(QWidget* parent);

    // The bars of the overview, in euro or in hours.
    virtual void zeichne(const JahresUebersicht& u, bool inEuro) = 0;
    // Puts the ring on the chosen month; shown while the chart has the focus.
    virtual void ringSetzen() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void monatMelden();

    int m_monat = 0;
    std::array<QString, 12> m_texte;
    std::array<QString, 12> m_anteile;
};
