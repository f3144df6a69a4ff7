#pragma once

#include "app_global.h"
#include "daten/gemeinde_werte.h"
#include "datenbank/result_row.h"
#include "screens/stammdaten/stammdaten_formular_seite.h"

// The form of one employer: adds an employer when bearbeiteGemeindeNr is 0 or
// less, otherwise loads that employer and updates it.
class APP_EXPORT DienstgeberAddSeite : public StammdatenFormularSeite {
    Q_OBJECT
public:
    explicit DienstgeberAddSeite(QWidget* parent = nullptr);

    // Decides the mode and, in edit mode, loads the employer.
    void _initDatabase();
    // Fills every field from the first loaded row.
    void initController();
    void _addRecord();
    // Returns the message naming the employer as loaded ("" when no row was
    // loaded or none was changed).
    QString _updateRecord();

    const ResultRows& geladeneGemeinde() const { return m_geladeneGemeinde; }

protected:
    QString schreiben() override;

private:
    GemeindeWerte werte() const;

    FormularFeld* m_name;
    FormularFeld* m_strasse;
    FormularFeld* m_ort;
    FormularFeld* m_km;
    FormularFeld* m_telefon;
    FormularFeld* m_mobilfunk;
    FormularFeld* m_email;
    FormularFeld* m_taetigseit;
    FormularFeld* m_taetigals;
    FormularFeld* m_vereinbarung;
    FormularFeld* m_bemerkung;
    FormularFeld* m_sonstiges;

    ResultRows m_geladeneGemeinde;
};
