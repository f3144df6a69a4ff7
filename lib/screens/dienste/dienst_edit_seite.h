#pragma once

#include "app_global.h"
#include "bausteine/dienst_eingabe.h"
#include "bausteine/symbole.h"
#include "daten/dienst_listen_zeile.h"
#include "daten/drop_down_entgelte.h"
#include "shell/seite.h"

#include <QColor>
#include <QDateTime>
#include <optional>

class DatumZeitFeld;
class FehlerText;
class FeldRahmen;
class FormularFeld;
class HervorgehobenerButton;
class IdAuswahl;
class QLabel;
class QPushButton;
class QScrollArea;
class StufenAngebot;

// Changes one recorded service, the one bearbeiteDienstNr names: its
// employer, pay rate, start and end, distance and remark. The user of the
// service stays. A summary of the service as stored stands at the top.
class APP_EXPORT DienstEditSeite : public Seite {
    Q_OBJECT
public:
    explicit DienstEditSeite(QWidget* parent = nullptr);

    // Loads the service; nothing loaded when it, its employer or its pay rate
    // is gone.
    void diensteListe();
    // Loads the employers and pay rates of the two drop-downs.
    void _initDatabase();
    // The summary of the loaded service ("" without one).
    QString updateDienstInfo() const;

    // Back to the service as loaded; writes nothing.
    void resetAll();
    // Checks and writes; closes on success.
    void _updateRecord();
    // "Als neuen Diensteinsatz übernehmen" (Ctrl+D): back to the home screen,
    // whose form then holds what this form shows, a week later; nothing is
    // written here.
    void alsNeuenUebernehmen();

    bool istGeladen() const { return m_dienst.has_value(); }
    bool hatAenderungen() const;
    bool darfVerlassen() override;

    // The text colour of a pay-rate entry on this screen: A purple, B orange,
    // C green, every other group brown; on the dark theme lighter tones of
    // the same colours, so that they stay readable.
    static QColor gruppenFarbe(const QString& gruppe, bool dunkel);

    static QString vorhandenMeldung();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Runs every check and shows its message; true when a service is loaded
    // and the form can be written.
    bool pruefeEingaben();
    void zeigeGeladenenDienst();
    void entgelteEintragen();
    FeldRahmen* zeile(Symbol symbol, const QString& label, QWidget* eingabe);

    std::optional<DienstZumBearbeiten> m_dienst; // as loaded
    QString m_dienstInfo;
    QList<DropDownEntgelte> m_entgelte;

    QScrollArea* m_scroll;
    QLabel* m_info;
    IdAuswahl* m_gemeinde;
    FehlerText* m_gemeindeFehler = nullptr;
    IdAuswahl* m_entgelt;
    FehlerText* m_entgeltFehler = nullptr;
    StufenAngebot* m_stufen = nullptr;
    DatumZeitFeld* m_von;
    DatumZeitFeld* m_bis;
    FormularFeld* m_km;
    FormularFeld* m_bemerkung;
    QPushButton* m_zuruecksetzen;
    HervorgehobenerButton* m_speichern;
    QPushButton* m_uebernehmen = nullptr;
    std::optional<DienstEingabe> m_eingabe;
};
