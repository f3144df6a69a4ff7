#pragma once

#include "app_global.h"
#include "bausteine/dienst_eingabe.h"
#include "daten/drop_down_benutzer.h"
#include "daten/drop_down_entgelte.h"
#include "daten/drop_down_gemeinde.h"

#include <QList>
#include <QWidget>
#include <optional>

class DatumZeitFeld;
class EntgeltEinrichtung;
class FeldRahmen;
class FormularFeld;
class IdAuswahl;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class StufenAngebot;

// The body of the home screen: the entry form for one service with the set-up
// buttons that stand in for missing master data, the hint while recording is
// not possible yet, and the button to the recorded services. Start and end
// follow the rules every service form follows (DienstEingabe). The home
// screen holds what is chosen; the form shows it.
class APP_EXPORT DiensteinsatzFormular : public QWidget {
    Q_OBJECT
public:
    explicit DiensteinsatzFormular(QWidget* parent = nullptr);

    // What the home screen has chosen, and how many services the user has.
    struct Stand {
        std::optional<qint64> benutzerNr;
        std::optional<qint64> gemeindeNr;
        std::optional<qint64> entgeltNr;
        qint64 anzahlDienste = 0;

        // Recording needs all three.
        bool bereit() const { return benutzerNr && gemeindeNr && entgeltNr; }
    };

    static QString hinweisText();
    // The text of the button to the service list for a number of services.
    static QString anzahlText(qint64 anzahl);

    // The drop-downs' entries: the default user in green, the default
    // employer in blue, each pay rate in its group's colour.
    void setBenutzer(const QList<DropDownBenutzer>& benutzer);
    void setGemeinden(const QList<DropDownGemeinde>& gemeinden);
    void setEntgelte(const QList<DropDownEntgelte>& entgelte);
    // Shows the choice: the drop-downs' selection, counters and messages, the
    // set-up buttons for what is missing, and the date fields only once
    // recording is possible.
    void zeige(const Stand& stand);

    // Where the window is low (a 1080-line screen at 200 %, a small window):
    // start beside end and km beside the remark, the counters on the labels'
    // lines and less room between the fields, so that "Speichern" stays in
    // view.
    void setKompakt(bool kompakt);
    bool kompakt() const { return m_kompakt; }

    FeldRahmen* benutzerRahmen() const { return m_benutzerRahmen; }
    FeldRahmen* gemeindeRahmen() const { return m_gemeindeRahmen; }
    FeldRahmen* entgeltRahmen() const { return m_entgeltRahmen; }
    StufenAngebot* stufenAngebot() const { return m_stufen; }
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
    const DienstEingabe& eingabe() const { return *m_eingabe; }

    QPushButton* zuruecksetzen() const { return m_zuruecksetzen; }
    QPushButton* speichern() const { return m_speichern; }
    QPushButton* wiederholen() const { return m_wiederholen; }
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
    QPushButton* m_wiederholen;
    QPushButton* m_anzahl;
    std::optional<DienstEingabe> m_eingabe;
    QList<DropDownEntgelte> m_entgelte;
    StufenAngebot* m_stufen;
    QVBoxLayout* m_spalte;
    QGridLayout* m_zeiten;
    bool m_kompakt = false;
};
