#pragma once

#include "app_global.h"
#include "bausteine/symbole.h"
#include "berichte/export_grundlage.h"
#include "berichte/export_zeitraum.h"
#include "daten/abrechnung.h"
#include "daten/zeitraum_bedingung.h"
#include "shell/seite.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class DatumZeitFeld;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// What the screen hands its report when the user exports.
struct ExportAuftrag {
    ExportGrundlage daten;
    QList<bool> gemeindeAuswahl;
    std::optional<QDateTime> ab;
    std::optional<QDateTime> bis;
    QWidget* dialogParent = nullptr;
    // Leave out the services submitted in a document of this kind already.
    bool nurOffene = false;
    QString dateiVorschlag; // what the save dialog proposes
};

// The report's answer: the message for the bar and, when a file was written,
// where it went.
struct ExportErgebnis {
    QString meldung;
    std::optional<QString> pfad;
};

// Everything in which the PDF and the Excel export screens differ.
struct ExportArt {
    QString ohneDatenTitel;
    QString mitDatenTitel;
    // The three loads for the selected user, in their order: the user, the
    // employers with services of the user, the services. Throws Fehler.
    std::function<ExportGrundlage(qint64 benutzerNr)> laden;
    QString hinweis;        // the line above the button; "" for none
    QString buttonTipp;     // what the button makes, with its key
    QString fehlgeschlagen; // what failed, when the report throws
    // Makes and saves the document; throws Fehler.
    std::function<ExportErgebnis(const ExportAuftrag&)> exportieren;
    // What the document submits, and the first word and the ending of the
    // file name the save dialog proposes.
    AbrechnungsArt abrechnungsArt = AbrechnungsArt::Pdf;
    QString dateiWort;
    QString endung;
};

// The selection screen of an export for the user selected on the home
// screen: which employers, which period, then "Daten exportieren". The
// employers are those the user has any service with, whatever the period,
// so that a report for an empty period can still be made.
class APP_EXPORT ExportSeite : public Seite {
    Q_OBJECT
public:
    explicit ExportSeite(ExportArt art, QWidget* parent = nullptr);

    // The employers offered, in the order of their check boxes.
    QStringList excelGemeindeList() const { return m_daten.gemeindeNamen(); }
    QList<bool> gemeindeAuswahl() const { return m_gemeindeAuswahl; }

    std::optional<QDateTime> exportAbDatum() const;
    std::optional<QDateTime> exportBisDatum() const;
    ZeitraumBedingung bedingungAb() const { return ZeitraumBedingung::ab(exportAbDatum()); }
    ZeitraumBedingung bedingungBis() const { return ZeitraumBedingung::bis(exportBisDatum()); }

    // The period both screens open with while the program runs: the one
    // chosen last on either, else the month before heute (the month being
    // submitted).
    static ExportZeitraum anfangsZeitraum(const QDate& heute);
    // As at program start (for tests).
    static void vergesseZeitraum();

    // The choices beside the date fields ("Letzter Monat" …, Alt+L, Alt+D,
    // Alt+Q, Alt+J), and setting both fields at once.
    void waehleZeitraum(ExportZeitraum::Wahl wahl);
    void setzeZeitraum(const ExportZeitraum& zeitraum);
    ExportZeitraum zeitraum() const { return {exportAbDatum(), exportBisDatum()}; }

    // The employer in row zeile of the list: ticked or not, or the other way round.
    void setzeHaken(int zeile, bool haken);
    void kehreUm(int zeile);
    void alleAnhaken();

    // The button "Daten exportieren". When the period holds services
    // submitted in a document of this kind already, asks first whether to
    // take them again; the services the document took are then marked as
    // submitted.
    void exportieren();
    // The file name the save dialog proposes for the ticked employers and the period.
    QString dateiVorschlag() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aufbauen();
    void baueAuswahl(QVBoxLayout* spalte);
    QWidget* datumsZeile(DatumZeitFeld*& feld, Symbol symbol, const QString& label, const QString& name,
                         const QString& platzhalter);
    QWidget* zeitraumWahlen(QWidget* parent);
    // The period was changed: it becomes the other screen's start, and the
    // ticks follow it until the user sets one by hand.
    void zeitraumGeaendert();
    // Ticks the employers that have services in the period, unticks the others.
    void hakenNachZeitraum();
    // A typed text that is no date-time must not quietly export everything.
    bool zeitraumLesbar();
    // The message's "Öffnen": the written file in the program the system
    // opens it with.
    std::function<void()> oeffnen(const QString& pfad);

    ExportArt m_art;
    ExportGrundlage m_daten;
    QList<bool> m_gemeindeAuswahl;
    QList<QCheckBox*> m_haken;
    QList<QLabel*> m_namen;
    DatumZeitFeld* m_ab = nullptr;
    DatumZeitFeld* m_bis = nullptr;
    QScrollArea* m_scroll;
    bool m_hakenVonHand = false;
    bool m_setztHaken = false;
};
