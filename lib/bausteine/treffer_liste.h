#pragma once

#include "app_global.h"
#include "bausteine/schwebe_fenster.h"

class QAbstractItemModel;
class QLabel;
class QListView;
class QSortFilterProxyModel;

// The entries of a drop-down that match what is typed into it (SuchText),
// in a list below the box, with the number of matches under it. One entry
// is highlighted; the box keeps the keyboard and moves the highlight.
class APP_EXPORT TrefferListe : public SchwebeFenster {
    Q_OBJECT
public:
    // modell: the drop-down's entries, in their first column.
    TrefferListe(QAbstractItemModel* modell, QWidget* anker);

    // Shows the entries that match suche; highlights the entry of the row
    // bevorzugt when it is among them, else the first.
    void setSuche(const QString& suche, int bevorzugt);
    int anzahl() const;
    // The highlighted entry's row in the drop-down's model, -1 for none.
    int hervorgehoben() const;
    // Moves the highlight by this many matches, stopping at either end.
    void bewege(int schritte);
    // How many matches the list shows at once (a page for Page Up/Down).
    int seite() const;

    // Below the anchor, as wide as it; above it when the screen has no room below.
    void zeigeUnterAnker();

    QListView* liste() const { return m_liste; }
    QLabel* fusszeile() const { return m_fuss; }

signals:
    // An entry was clicked: its row in the drop-down's model.
    void angeklickt(int zeile);
    void hervorgehobenGeaendert(int zeile);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hebeHervor(int trefferZeile);
    void passeGroesseAn();
    void fussFaerben();

    QSortFilterProxyModel* m_filter;
    QListView* m_liste;
    QLabel* m_fuss;
    QString m_suche;
};
