#pragma once

#include "app_global.h"
#include "bausteine/symbole.h"

#include <QWidget>

class FehlerText;
class QLabel;

// Frames an input that is no FormularFeld (a drop-down, a date-time field) the
// way the forms frame theirs: symbol in front, label above, the message of a
// failed check and a counter text below, so that a screen lines up. The input
// is named after the label and described by what stands below it.
class APP_EXPORT FeldRahmen : public QWidget {
    Q_OBJECT
public:
    FeldRahmen(const QString& label, Symbol symbol, QWidget* eingabe, QWidget* parent = nullptr);

    QWidget* eingabe() const { return m_eingabe; }
    QLabel* label() const { return m_label; }
    FehlerText* meldungsText() const { return m_meldung; }

    // The message under the input; empty hides it.
    void setMeldung(const QString& meldung);
    QString meldung() const;
    // The text under the input at its end.
    void setZaehler(const QString& text);
    // Where room is short, the counter stands at the end of the label's line
    // instead, and the field takes a line less.
    void setZaehlerNebenLabel(bool nebenLabel);
    QString zaehler() const;
    // A note that stands elsewhere on the screen but belongs to this input;
    // a screen reader reads it after the message and the counter.
    void setHinweis(const QString& text);

private:
    void beschreiben();

    QWidget* m_eingabe;
    QLabel* m_label;
    FehlerText* m_meldung;
    QLabel* m_zaehler;
    QString m_hinweis;
};
