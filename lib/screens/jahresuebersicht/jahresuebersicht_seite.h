#pragma once

#include "app_global.h"
#include "shell/seite.h"

#include <QList>
#include <memory>

class FahrtenModell;
class JahresUebersicht;
class MonatsDiagramm;
class MonatsModell;
class MonatsSortierung;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class ZahlKachel;

// "Jahresübersicht": what a year brought the selected user, per employer and
// month, with the tax-free allowance in view and every trip for the tax
// return; saved as PDF or CSV.
class APP_EXPORT JahresuebersichtSeite : public Seite {
    Q_OBJECT
public:
    explicit JahresuebersichtSeite(QWidget* parent = nullptr);
    ~JahresuebersichtSeite() override;

    // Reads the user's years again and shows the chosen (else the newest) one.
    void _updateList();
    void zeigeJahr(int jahr);
    // Newer (-1) or older (+1) year, as Page Up and Page Down do.
    void blaettern(int schritt);
    void speichernAlsPdf();
    void speichernAlsCsv();
    // The year's services one per row, for the tax return.
    void speichernDiensteAlsCsv();

    const JahresUebersicht* uebersicht() const { return m_u.get(); }
    QComboBox* jahrAuswahl() const { return m_jahr; }
    QLabel* zahl(int stelle) const;
    ZahlKachel* kachel(int stelle) const { return m_kacheln.value(stelle); }
    QLabel* freibetragText() const { return m_freibetragText; }
    QLabel* ueberschrittenText() const { return m_ueberschritten; }
    // Says why a figure shows "—"; hidden while every figure is a number.
    QLabel* undarstellbarHinweis() const { return m_undarstellbar; }
    QProgressBar* freibetragBalken() const { return m_balken; }
    QPushButton* stundensatzButton() const { return m_stundensatz; }
    QTableView* monatsTabelle() const { return m_monatsTabelle; }
    QTableView* fahrtenTabelle() const { return m_fahrtenTabelle; }
    QLabel* fahrtenHinweis() const { return m_fahrtenHinweis; }
    MonatsDiagramm* diagramm() const { return m_diagramm; }
    QTabWidget* reiter() const { return m_reiter; }

    // Fahrtkosten shows only while an employer of the year has a km rate.
    enum Zahl { Diensteinsaetze, Stunden, Verguetung, Kilometer, Fahrtkosten };

protected:
    void changeEvent(QEvent* event) override;
    void ladeVeraltete(Datenarten) override { _updateList(); }

private:
    enum class Datei { Pdf, Csv, DiensteCsv };
    void speichern(Datei datei);
    void zeige();
    void freibetragFarben();
    void benutzerOeffnen();

    // Palette changes may come before every widget below exists.
    bool m_fertig = false;
    QString m_datenbank;
    std::shared_ptr<const JahresUebersicht> m_u;
    QComboBox* m_jahr;
    QLabel* m_leer;
    QTabWidget* m_reiter;
    QList<ZahlKachel*> m_kacheln;
    QPushButton* m_stundensatz;
    QLabel* m_freibetragText;
    QProgressBar* m_balken;
    QLabel* m_ueberschritten;
    QLabel* m_undarstellbar;
    MonatsDiagramm* m_diagramm;
    MonatsModell* m_monate;
    MonatsSortierung* m_sortierung;
    QTableView* m_monatsTabelle;
    FahrtenModell* m_fahrten;
    QLabel* m_fahrtenHinweis;
    QLabel* m_fahrtenSumme;
    QTableView* m_fahrtenTabelle;
    QPushButton* m_pdf;
    QPushButton* m_csv;
    QPushButton* m_diensteCsv;
};
