#pragma once

#include "app_global.h"
#include "bausteine/formular_feld.h"
#include "shell/seite.h"

#include <QMap>
#include <QStringList>

class HervorgehobenerButton;
class QCheckBox;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The add/edit form of one master-data table. It lays out the fields in screen
// order, moves on with Enter, checks every field when the user saves and shows
// the messages under the fields, writes through the table's form, closes and
// reports; "Zurücksetzen" brings back the texts of the last full refresh. A
// failed write keeps the form open with everything typed.
class APP_EXPORT StammdatenFormularSeite : public Seite {
    Q_OBJECT
public:
    bool istBearbeitung() const { return m_istBearbeitung; }
    const QList<FormularFeld*>& felder() const { return m_felder; }

    // Saves like the button does: hand over, check, write, close.
    void speichern();
    // Returns every field to the text of the last full refresh and clears the messages.
    void zuruecksetzen();

    // Whether fields or check boxes differ from what the form last loaded,
    // saved or reset to.
    bool hatAenderungen() const;
    // Asks "Änderungen verwerfen?" when there are changes.
    bool darfVerlassen() override;

protected:
    explicit StammdatenFormularSeite(QWidget* parent = nullptr);

    // Field kinds the forms share: a one-line text (limit 0: none), a text
    // three lines high, and a date on the mask "tt.mm.jjjj" that fails with
    // meldung unless empty or an existing day.
    static FeldArt textArt(const QString& label, const QString& objektName, Symbol symbol, int maxLaenge = 0);
    static FeldArt mehrzeiligArt(const QString& label, const QString& objektName, Symbol symbol);
    static FeldArt datumArt(const QString& label, const QString& objektName, const QString& meldung);

    // Building, in screen order.
    FormularFeld* feld(const FeldArt& art);
    QCheckBox* checkBox(const QString& text, const QString& objektName);
    // Puts widgets side by side in one row of the form.
    void nebeneinander(const QList<QWidget*>& widgets);
    // The buttons and the footer line; ends the form.
    void abschliessen();

    // Switches between add and edit mode; the save button is named after it.
    void setBearbeitung(bool bearbeitung);
    virtual void modusGeaendert() {}

    // The full refresh: what "Zurücksetzen" returns to from now on.
    void merkeStand();
    // What hatAenderungen() compares with. Taken when the form is first shown,
    // after "Zurücksetzen" and after saving; a form that loads its record
    // later, after it is shown, calls it once the fields are filled.
    void merkeUnveraendert();
    // A check that rewrote its field during a save refreshes the form once
    // all checks have run.
    void standNachPruefung() { m_standNachPruefung = true; }
    // Loading the stored record failed: the form stays open, and saving is
    // refused so that the empty fields cannot overwrite the record.
    void ladenFehlgeschlagen(const QString& was, const Fehler& fehler);

    // Hands the field values to the form's state before checking and writing.
    virtual void uebergeben() {}
    // After the fields have returned to the last refresh.
    virtual void nachZuruecksetzen() {}
    // Writes the record; returns the message to show after the form has closed
    // ("" for none). Throws Fehler.
    virtual QString schreiben() = 0;

    void showEvent(QShowEvent* event) override;

private:
    QStringList aktuellerStand() const;
    void fokusWeiter(QWidget* von);
    void sichtbarMachen(QWidget* widget);

    bool m_istBearbeitung = false;
    bool m_standNachPruefung = false;
    bool m_ladenFehlgeschlagen = false;
    bool m_unveraendertGemerkt = false;
    QList<FormularFeld*> m_felder;
    QList<QCheckBox*> m_checkBoxen;
    QStringList m_unveraendert;
    QMap<FormularFeld*, QString> m_stand;
    QList<QWidget*> m_fokusReihe;
    QScrollArea* m_scroll;
    QVBoxLayout* m_spalte;
    QPushButton* m_zuruecksetzen = nullptr;
    HervorgehobenerButton* m_speichern = nullptr;
};
