#pragma once

#include "app_global.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class DatumZeitAuswahl;
class FehlerText;
class FormattedLineEdit;
class SymbolButton;

// A field for a date with its time of day. It is typed as "tt.mm.jjjj hh:mm"
// through the date-time mask or picked from a calendar (button, Alt+Down or
// F4, or a click into the empty field); without the focus it shows the value
// in words ("15. März 2025 14:30"). Typed and picked values are limited to
// 1 January 1900 00:00 to 1 January 2100 23:59. A clear button stands at its
// end while it holds something (Ctrl+Backspace does the same). Its two
// buttons are for the mouse: Tab goes from the input straight to the next
// field.
class APP_EXPORT DatumZeitFeld : public QWidget {
    Q_OBJECT
public:
    // Returns the message of a failed check of the value, or "" when it passes.
    using Pruefung = std::function<QString(const std::optional<QDateTime>& wert)>;
    // The point in time a bare time of day is read against, if there is one.
    using Bezug = std::function<std::optional<QDateTime>()>;

    explicit DatumZeitFeld(QWidget* parent = nullptr);

    std::optional<QDateTime> wert() const { return m_wert; }
    // Shows the value as the program gives it (the range is not applied: a
    // stored value stays visible); nullopt empties the field.
    void setWert(const std::optional<QDateTime>& wert);

    // Text shown while the field is empty and not being edited.
    void setPlatzhalter(const QString& text);
    QString platzhalter() const { return m_platzhalter; }

    // Text that cannot be read as a date-time in the range: the field then has
    // no value.
    bool eingabeUngueltig() const { return !m_eingabeMeldung.isEmpty(); }
    // Why the typed text gives no value, or "".
    QString eingabeMeldung() const { return m_eingabeMeldung; }

    // The form's own check (for example a required value). pruefen() runs the
    // check of the typed text first, then this one, shows the message under
    // the field and returns it. A message pruefen() showed goes by itself as
    // soon as a changed value passes both checks.
    void setPruefung(Pruefung pruefung);
    QString pruefen();
    // When pruefen() shows a message: runs both checks again and takes the
    // message away once they pass (for a check that also reads another
    // field, call it when that field's value changes).
    void nachpruefen();
    QString fehler() const;
    // A message set here stays until the next setFehler() or pruefen().
    void setFehler(const QString& meldung);

    // Lets the field take a bare time of day ("hh:mm", or four digits through
    // the mask): it names that time on the day of bezug(), or on the next day
    // when it lies before bezug()'s time. While bezug() gives nothing, a bare
    // time is refused with ohneBezug. Once the focus leaves, the field shows
    // the whole date and time it was read as.
    void setUhrzeitBezug(Bezug bezug, const QString& ohneBezug);

    // Opens the calendar at the value, or on an empty field at the current
    // local date and time; the field keeps its value until one is taken, so
    // cancelling leaves an empty field empty.
    void oeffneAuswahl();

    FormattedLineEdit* eingabe() const { return m_eingabe; }

    // Names the input after the field's label and its two buttons after the
    // field ("Kalender für Dienstbeginn öffnen", "Dienstbeginn löschen").
    void setFeldName(const QString& name);

    static QDateTime kleinsterWert();
    static QDateTime groessterWert();
    static bool imBereich(const QDateTime& wert);
    // The typed form "15.03.2025 14:30".
    static QString eingabeText(const QDateTime& wert);

signals:
    // The value changed by typing, picking or clearing (not by setWert).
    void wertGeaendert(const std::optional<QDateTime>& wert);
    // The focus left the field; meldung is eingabeMeldung() ("" when fine).
    void eingabeGeprueft(const QString& meldung);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void getippt(const QString& text);
    std::optional<QDateTime> lies(const QString& text);
    void leeren();
    void uebernehmeWert(const std::optional<QDateTime>& wert);
    void zeigeWert();
    void knoepfeAnpassen();
    void verlassen();
    void verlassenWennDieTastenAnderswoZurueckkommen();

    FormattedLineEdit* m_eingabe;
    SymbolButton* m_loeschen;
    SymbolButton* m_waehlen;
    FehlerText* m_fehler;
    QPointer<DatumZeitAuswahl> m_auswahl;
    std::optional<QDateTime> m_wert;
    QString m_eingabeMeldung;
    QString m_platzhalter;
    Pruefung m_pruefung;
    Bezug m_bezug;
    QString m_ohneBezug;
    bool m_fehlerAusPruefung = false;
    bool m_auswahlPerKlick = false;
    QMetaObject::Connection m_aufRueckkehr;
};
