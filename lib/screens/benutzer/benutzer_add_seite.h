#pragma once

#include "app_global.h"
#include "daten/benutzer.h"
#include "screens/stammdaten/stammdaten_formular_seite.h"

#include <optional>

class QCheckBox;

// The form of one user: adds a user when bearbeiteBenutzerNr is 0 or less,
// otherwise loads that user and updates it.
class APP_EXPORT BenutzerAddSeite : public StammdatenFormularSeite {
    Q_OBJECT
public:
    explicit BenutzerAddSeite(QWidget* parent = nullptr);

    // Decides the mode and, in edit mode, loads the user.
    void _initDatabase();
    // Fills every field from the loaded user.
    void initController();
    void addBenutzerRecord();
    // Returns the message naming the user as loaded ("" when none was loaded).
    QString _updateRecord();

    QString gewaehltePruefung() const { return m_gewaehltePruefung; }
    bool istOrganist() const { return m_istOrganist; }

protected:
    void modusGeaendert() override;
    void uebergeben() override;
    void nachZuruecksetzen() override;
    QString schreiben() override;

private:
    QString pruefeStundensatz(const QString& text);
    Benutzer werte() const;

    FormularFeld* m_name;
    FormularFeld* m_vorname;
    FormularFeld* m_nachname;
    FormularFeld* m_strasse;
    FormularFeld* m_ort;
    QCheckBox* m_organist;
    QCheckBox* m_chorleiter;
    FormularFeld* m_pruefung;
    FormularFeld* m_pruefungsdatum;
    FormularFeld* m_berufstart;
    FormularFeld* m_telefon;
    FormularFeld* m_email;
    FormularFeld* m_stundensatz;
    FormularFeld* m_stufe;
    FormularFeld* m_bemerkung;
    QString m_sonstiges; // no field of its own; written back as loaded

    bool m_istOrganist = false;
    bool m_istChorleiter = false;
    QString m_gewaehltePruefung;
    std::optional<Benutzer> m_benutzer; // as loaded for editing
};
