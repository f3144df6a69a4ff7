#pragma once

#include "app_global.h"

#include <QWidget>

class DatumZeitFeld;
class EntgeltEinrichtung;
class FeldRahmen;
class FormularFeld;
class IdAuswahl;
class QLabel;
class QPushButton;

// The body of the home screen: the entry form for one service with the set-up
// buttons that stand in for missing master data, the hint while recording is
// not possible yet, and the button to the recorded services. It only holds
// the widgets; the home screen fills them and decides what shows.
class APP_EXPORT DiensteinsatzFormular : public QWidget {
    Q_OBJECT
public:
    explicit DiensteinsatzFormular(QWidget* parent = nullptr);

    static QString hinweisText();

    FeldRahmen* benutzerRahmen() const { return m_benutzerRahmen; }
    FeldRahmen* gemeindeRahmen() const { return m_gemeindeRahmen; }
    FeldRahmen* entgeltRahmen() const { return m_entgeltRahmen; }
    IdAuswahl* benutzer() const { return m_benutzer; }
    IdAuswahl* gemeinde() const { return m_gemeinde; }
    IdAuswahl* entgelt() const { return m_entgelt; }

    QPushButton* benutzerHinzufuegen() const { return m_benutzerHinzufuegen; }
    QPushButton* gemeindeHinzufuegen() const { return m_gemeindeHinzufuegen; }
    EntgeltEinrichtung* entgeltEinrichtung() const { return m_entgeltEinrichtung; }
    QLabel* hinweis() const { return m_hinweis; }

    FeldRahmen* beginnRahmen() const { return m_beginnRahmen; }
    FeldRahmen* endeRahmen() const { return m_endeRahmen; }
    DatumZeitFeld* beginn() const { return m_beginn; }
    DatumZeitFeld* ende() const { return m_ende; }
    FormularFeld* km() const { return m_km; }
    FormularFeld* bemerkung() const { return m_bemerkung; }

    QPushButton* zuruecksetzen() const { return m_zuruecksetzen; }
    QPushButton* speichern() const { return m_speichern; }
    QPushButton* anzahlButton() const { return m_anzahl; }

private:
    IdAuswahl* m_benutzer;
    IdAuswahl* m_gemeinde;
    IdAuswahl* m_entgelt;
    FeldRahmen* m_benutzerRahmen;
    FeldRahmen* m_gemeindeRahmen;
    FeldRahmen* m_entgeltRahmen;
    QPushButton* m_benutzerHinzufuegen;
    QPushButton* m_gemeindeHinzufuegen;
    EntgeltEinrichtung* m_entgeltEinrichtung;
    QLabel* m_hinweis;
    DatumZeitFeld* m_beginn;
    DatumZeitFeld* m_ende;
    FeldRahmen* m_beginnRahmen;
    FeldRahmen* m_endeRahmen;
    FormularFeld* m_km;
    FormularFeld* m_bemerkung;
    QPushButton* m_zuruecksetzen;
    QPushButton* m_speichern;
    QPushButton* m_anzahl;
};
