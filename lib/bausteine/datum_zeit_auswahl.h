#pragma once

#include "app_global.h"

#include <QDateTime>
#include <QFrame>

class QCalendarWidget;
class QPushButton;
class QTimeEdit;

// The small window in which a date-time field picks a day from a calendar and
// a time of day. Return (in the calendar or the time) or "Übernehmen" takes
// the value; Escape, "Abbrechen" or a click beside the window keep the old one.
// Deletes itself once closed.
class APP_EXPORT DatumZeitAuswahl : public QFrame {
    Q_OBJECT
public:
    DatumZeitAuswahl(const QDateTime& start, const QDateTime& kleinster, const QDateTime& groesster,
                     QWidget* parent);

    // Shows the window under anker (above it where the screen ends), with the
    // keyboard in the calendar.
    void zeigeUnter(QWidget* anker);

    // A digit typed in the calendar closes the window and is handed back
    // (getippt) instead of choosing a day: for a calendar that a click into
    // an empty field opened, where the user may have meant to type.
    void setTippenGehtZurueck(bool zurueck) { m_tippenZurueck = zurueck; }

    QDateTime wert() const;
    QCalendarWidget* kalender() const { return m_kalender; }
    QTimeEdit* uhrzeit() const { return m_uhrzeit; }

signals:
    void uebernommen(const QDateTime& wert);
    void geschlossen();
    void getippt(const QKeyEvent& taste);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void uebernehmen();

    QCalendarWidget* m_kalender;
    QTimeEdit* m_uhrzeit;
    QPushButton* m_abbrechen;
    QPushButton* m_uebernehmen;
    bool m_geschlossen = false;
    bool m_tippenZurueck = false;
};
