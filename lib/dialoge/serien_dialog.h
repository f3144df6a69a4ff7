#pragma once

#include "app_global.h"
#include "daten/dienst.h"

#include <QDate>
#include <QDialog>
#include <optional>

class FehlerText;
class FormattedLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;

// Asks how a service repeats before it is stored: up to which day (typed as
// tt.mm.jjjj; Enter stores) and "wöchentlich" or "alle zwei Wochen". The
// day is proposed (the end of the month) and selected, so that typing
// replaces it; a day the series cannot reach is refused under the field and
// the dialog stays. The line under the choices says how many services that
// makes and from when to when.
class APP_EXPORT SerienDialog : public QDialog {
    Q_OBJECT
public:
    struct Wahl {
        QDate letzter;
        int abstandWochen = 1;
    };

    SerienDialog(const Dienst& erster, QWidget* parent);

    // Modal; none when cancelled.
    static std::optional<Wahl> frage(QWidget* context, const Dienst& erster);

    Wahl wahl() const;
    FormattedLineEdit* datumFeld() const { return m_datum; }
    FehlerText* fehler() const { return m_fehler; }
    QLabel* vorschau() const { return m_vorschau; }

    void accept() override;

private:
    std::optional<QDate> letzterTag() const;
    int abstand() const;
    void aktualisieren();

    Dienst m_erster;
    FormattedLineEdit* m_datum;
    FehlerText* m_fehler;
    QRadioButton* m_woechentlich;
    QRadioButton* m_zweiWochen;
    QLabel* m_vorschau;
    QPushButton* m_speichern;
};
