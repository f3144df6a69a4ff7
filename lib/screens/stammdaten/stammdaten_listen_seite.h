#pragma once

#include "app_global.h"
#include "bausteine/stammdaten_karte.h"
#include "daten/stammdaten_tabelle.h"
#include "shell/seite.h"

#include <memory>
#include <optional>

class QScrollArea;
class QVBoxLayout;
class RunderAddButton;

// The list screen of one master-data table: a card per row with the default
// check box, edit and delete buttons, and the round add button. It loads the
// records, keeps at most one default, asks before a cascading delete and
// reloads after every change. A table's screen loads its own records and
// supplies its texts; the base knows them by their position in the list.
class APP_EXPORT StammdatenListenSeite : public Seite {
    Q_OBJECT
public:
    // Where the add and edit buttons lead.
    struct Formular {
        QString hinzufuegenRoute;
        QString bearbeitenRoute;
    };

    // How many records were last loaded.
    int anzahl() const { return int(m_eintraege.size()); }

    // Reloads the list: on creation, after every change or delete attempt,
    // and when shown again after its table changed.
    void _initDatabase();
    void _updateList();

protected:
    StammdatenListenSeite(std::unique_ptr<StammdatenTabelle> daten, Formular formular,
                          QWidget* parent = nullptr);

    // What a card shows of its record.
    struct Eintrag {
        qint64 id = 0;
        bool istDefault = false;
        QString titel;
        QString text;
        // What a screen reader hears of the card and of its controls; by
        // default the card's lines and its title.
        QString vorleseName = {};
        QString kurzName = {};
    };
    // Loads the table's records in the order the database returns them, keeps
    // them and returns what their cards show, position by position. Throws
    // Fehler; the records kept stay as they were then.
    virtual QList<Eintrag> ladeEintraege() = 0;
    // The message after the record at position became the default.
    virtual QString defaultMeldung(int position) const = 0;

    struct LoeschFrage {
        QString titel;
        QString text;
        // What a screen reader hears of the card and of its controls; by
        // default the card's lines and its title.
        QString vorleseName = {};
        QString kurzName = {};
    };
    // Title and text of the confirmation for the record at position.
    virtual LoeschFrage loeschFrage(int position, const LoeschZaehlung& zaehlung) const = 0;

    // Set the shared globals before the form opens.
    virtual void vorHinzufuegen() = 0;
    virtual void vorBearbeiten(int position) = 0;
    virtual void vorLoeschen(int position) { Q_UNUSED(position); }

    // Whether the record at position carries the default mark.
    bool istDefault(int position) const;
    // Writes 0 into every row, then setzen (1 or 0) into the row id; a
    // message only when setting. Reloads afterwards.
    void changeDefault(int position, qint64 id, bool setzen);
    // Counts the row's services, asks, and on "Löschen" removes the services and
    // the row together. Reloads whatever the answer was.
    void loeschen(int position);
    void hinzufuegen();
    void bearbeiten(int position);

    int rechtsUntenFrei() const override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void ladeVeraltete(Datenarten veraltet) override;
    // Back from a form, the keyboard returns where it was.
    void wiederGezeigt() override;

private:
    struct FokusZiel {
        qint64 id = 0;
        int position = -1;
        std::optional<StammdatenKarte::Teil> teil; // none: the add button
    };
    void zeichneListe();
    void ordneTabReihenfolge();
    std::optional<FokusZiel> aktuellerFokus() const;
    void fokusWiederherstellen(const FokusZiel& ziel);
    qint64 idAn(int position) const;

    std::unique_ptr<StammdatenTabelle> m_daten;
    Formular m_formular;
    QList<Eintrag> m_eintraege;
    QList<StammdatenKarte*> m_karten;
    QScrollArea* m_scroll;
    QWidget* m_inhalt;
    QWidget* m_liste = nullptr;
    QVBoxLayout* m_kartenLayout;
    RunderAddButton* m_addButton;
    // Where the keyboard was when a form opened, to return there afterwards.
    std::optional<FokusZiel> m_fokusVorFormular;
};
