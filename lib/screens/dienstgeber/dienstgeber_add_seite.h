#pragma once

#include "app_global.h"
#include "daten/gemeinde.h"
#include "screens/stammdaten/stammdaten_formular_seite.h"

#include <optional>

class QCheckBox;

// The form of one employer: adds an employer when bearbeiteGemeindeNr is 0 or
// less, otherwise loads that employer and updates it.
class APP_EXPORT DienstgeberAddSeite : public StammdatenFormularSeite {
    Q_OBJECT
public:
    explicit DienstgeberAddSeite(QWidget* parent = nullptr);

    // Decides the mode and, in edit mode, loads the employer.
    void _initDatabase();
    // Fills every field from the loaded employer.
    void initController();
    void _addRecord();
    // Returns the message naming the employer as loaded ("" when none was
    // loaded or none was changed).
    QString _updateRecord();

protected:
    QString schreiben() override;
    void nachZuruecksetzen() override;

private:
    Gemeinde werte() const;

    FormularFeld* m_name;
    FormularFeld* m_strasse;
    FormularFeld* m_ort;
    FormularFeld* m_km;
    FormularFeld* m_kilometersatz;
    QCheckBox* m_hinUndZurueck;
    FormularFeld* m_telefon;
    FormularFeld* m_mobilfunk;
    FormularFeld* m_email;
    FormularFeld* m_taetigseit;
    FormularFeld* m_taetigals;
    FormularFeld* m_vereinbarung;
    FormularFeld* m_bemerkung;
    FormularFeld* m_sonstiges;

    std::optional<Gemeinde> m_gemeinde; // as loaded for editing
};
