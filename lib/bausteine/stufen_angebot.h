#pragma once

#include "app_global.h"
#include "daten/drop_down_entgelte.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class DatumZeitFeld;
class IdAuswahl;
class QLabel;
class QPushButton;

// The row under a pay-rate drop-down that offers the duration tier the
// typed start and end call for: chosen "D | Trauung bis 30 Min." for
// 10:00 to 10:50, it says "Dauer 50 Min.: „D | Trauung mehr als 45 Min.“
// übernehmen?" with a button (Alt+Ü). Nothing changes without that button;
// hidden while the chosen rate fits or names no duration.
class APP_EXPORT StufenAngebot : public QWidget {
    Q_OBJECT
public:
    using Entgelte = std::function<QList<DropDownEntgelte>()>;

    // Watches the three fields; entgelte gives the drop-down's rates as records.
    StufenAngebot(IdAuswahl* entgelt, DatumZeitFeld* beginn, DatumZeitFeld* ende, Entgelte entgelte,
                  QWidget* parent = nullptr);

    // Looks again, after the screen set the fields itself (a reset, a load).
    void aktualisieren();

    // The rate offered now; none while nothing is offered.
    std::optional<DropDownEntgelte> angebot() const { return m_angebot; }
    QLabel* text() const { return m_text; }
    QPushButton* knopf() const { return m_knopf; }

    // "Dauer 50 Min.: „D | Trauung mehr als 45 Min.“ übernehmen?"
    static QString frage(int minuten, const DropDownEntgelte& entgelt);

private:
    void uebernehmen();

    IdAuswahl* m_entgelt;
    DatumZeitFeld* m_beginn;
    DatumZeitFeld* m_ende;
    Entgelte m_entgelte;
    QLabel* m_text;
    QPushButton* m_knopf;
    std::optional<DropDownEntgelte> m_angebot;
    QPointer<QWidget> m_vorherFokus;
};
