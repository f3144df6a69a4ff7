#pragma once

#include "app_global.h"
#include "bausteine/feld_pruefungen.h"
#include "bausteine/field_value.h"
#include "bausteine/symbole.h"

#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class FehlerText;
class InfoButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SymbolBild;

// What one field of a master-data form is.
struct APP_EXPORT FeldArt {
    enum class Eingabe { Zeile, Mehrzeilig, Auswahl };

    QString label;
    QString objektName;
    Eingabe eingabe = Eingabe::Zeile;
    Symbol symbol = Symbol::Keins;
    int maxLaenge = 0; // 0: no limit and no counter
    QString hinweis;   // shown while the field is empty
    std::shared_ptr<TextInputFormatter> formatierer;
    bool nurZiffern = false;
    QStringList auswahl; // the entries of a drop-down
    FeldPruefung pruefung;
    QString infoText; // a help text behind an information icon at the field's end
    QString infoName;
    int zeilen = 3; // visible lines of a multi-line field
};

// One field of a form: the symbol in front, the label above the input, under it
// the message of a failed check and the counter of a limited field, and an
// information icon at the end where the field has a help text. The field's text
// is the drop-down's current entry for a drop-down ("" while none is chosen).
// A field whose check failed is outlined in red; from then on every edit runs
// the check again, so outline and message go as soon as the input is right.
//
// A stored text longer than langerText is not handed to the input: Qt lays
// out the whole text of an input, which for a megabyte of emoji takes
// minutes. The input shows its beginning, read-only, with a note and a
// button that empties the field; until then text() is the stored text,
// whole, so saving keeps it as it is.
class APP_EXPORT FormularFeld : public QWidget {
    Q_OBJECT
public:
    explicit FormularFeld(const FeldArt& art, QWidget* parent = nullptr);

    static constexpr qsizetype langerText = 10000;

    QString text() const;
    void setText(const QString& text);
    // The text is too long to edit here and is kept as stored.
    bool istLangerText() const { return m_langerText.has_value(); }
    QPushButton* leerenButton() const { return m_leeren; }

    // Runs the field's check, shows its message (or none) and returns it.
    QString pruefen();
    QString fehler() const;
    void setFehler(const QString& meldung);
    // The colour of the outline of a failed field.
    static QColor fehlerRahmenFarbe(const QPalette& palette);

    QString label() const;
    QWidget* eingabe() const;
    QLineEdit* zeile() const { return m_zeile; }
    QPlainTextEdit* mehrzeilig() const { return m_mehrzeilig; }
    QComboBox* auswahl() const { return m_auswahl; }
    InfoButton* infoButton() const { return m_info; }
    QLabel* zaehler() const { return m_zaehler; }
    // The text is longer than the field's limit (a stored value; typing
    // never gets there). The counter then shows it in the message colour.
    bool ueberGrenze() const;
    void setSymbol(Symbol symbol);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

signals:
    // Enter was pressed in a one-line field.
    void bestaetigt();

private:
    void zaehlerAktualisieren();
    void laengeNachfuehren();
    void bearbeitet();
    void zeigeInEingabe(const QString& text);
    void setzeLangenText(std::optional<QString> text);

    FeldArt m_art;
    SymbolBild* m_symbol;
    QLabel* m_label;
    QLineEdit* m_zeile = nullptr;
    QPlainTextEdit* m_mehrzeilig = nullptr;
    QComboBox* m_auswahl = nullptr;
    FehlerText* m_fehler;
    QLabel* m_zaehler = nullptr;
    InfoButton* m_info = nullptr;
    QWidget* m_lang = nullptr;
    QLabel* m_langHinweis = nullptr;
    QPushButton* m_leeren = nullptr;
    std::optional<QString> m_langerText;
    bool m_nachpruefen = false; // the check failed since the last reset
    bool m_prueftLaufend = false;
};
