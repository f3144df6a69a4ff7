#pragma once

#include "app_global.h"
#include "daten/entgelt.h"
#include "screens/stammdaten/stammdaten_formular_seite.h"

#include <optional>

// The form of one pay rate: adds a rate when bearbeiteEntgeltNr is 0 or less,
// otherwise loads that rate and updates its group, kind and factor.
class APP_EXPORT EntgeltTabelleAddSeite : public StammdatenFormularSeite {
    Q_OBJECT
public:
    explicit EntgeltTabelleAddSeite(QWidget* parent = nullptr);

    // Decides the mode and, in edit mode, loads the rate.
    void _initDatabase();
    // Fills the fields from the loaded rate; the factor with a comma.
    void initController();
    void _addRecord();
    // Returns the message naming the group as loaded ("" when none was
    // loaded or none was changed).
    QString _updateRecord();

    // The save step of the factor text: "#" becomes "0", "," becomes ".", the
    // empty text "1.5".
    static QString normalisiereFaktor(const QString& text);
    // The normalised text as a finite number; none otherwise.
    static std::optional<double> faktorZahl(const QString& normalisiert);

protected:
    void uebergeben() override;
    QString schreiben() override;

private:
    Entgelt werte() const;

    FormularFeld* m_gruppe;
    FormularFeld* m_artDesDienstes;
    FormularFeld* m_stundenFaktor;

    std::optional<Entgelt> m_entgelt; // as loaded for editing
};
