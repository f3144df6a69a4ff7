#pragma once

#include "app_global.h"
#include "daten/dienst.h"
#include "shell/seite.h"

#include <QKeySequence>
#include <optional>

class DiensteAnsicht;
class DiensteFilter;
class DiensteModell;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;

// Every recorded service of the user chosen on the home screen, as cards,
// narrowed by a search over the employer name. A card's menu opens the
// service in the edit screen or deletes it after a confirmation; a deleted
// service can be brought back from the message that reports it.
class APP_EXPORT AlleDiensteList : public Seite {
    Q_OBJECT
public:
    explicit AlleDiensteList(QWidget* parent = nullptr);

    // Loads the user's services anew; the search text is applied again by the
    // caller. A failed load keeps the rows shown and reports.
    void diensteListe();
    // Shows the services whose employer name contains text (all for "").
    void _runFilter(const QString& text);

    // Loads, applies the search text again and stands on this service again
    // (or on the card now at its place).
    void neuLaden(std::optional<qint64> dienstId = std::nullopt, int ersatzZeile = 0);

    // The card actions, by the row shown.
    void bearbeite(int gezeigteZeile);
    // "Als neuen Diensteinsatz übernehmen" (Ctrl+D): back to the home screen,
    // whose form then holds this service a week later.
    void uebernehme(int gezeigteZeile);
    void loesche(int gezeigteZeile);
    static QKeySequence uebernehmenTaste();
    // The card menu, as the menu button opens it; the caller executes it.
    QMenu* erzeugeMenue(int gezeigteZeile);

    DiensteModell* modell() const { return m_modell; }
    DiensteFilter* filter() const { return m_filter; }
    DiensteAnsicht* ansicht() const { return m_ansicht; }
    QLineEdit* suchfeld() const { return m_suche; }
    // True while "Dienststell/Gemeinde nicht gefunden" stands in place of the list.
    bool zeigtNichtsGefunden() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Back from the edit screen, say: on the same card again.
    void ladeVeraltete(Datenarten veraltet) override;

private:
    // Ctrl+Z: the service deleted last back, else the series stored last away.
    void rueckgaengig();
    // Puts the service deleted last back, with its own number, and gives
    // its card the keyboard.
    void stelleGeloeschtenWiederHer();
    void anzeigeAktualisieren();
    void zeigeMenue(int gezeigteZeile, const QPoint& global);
    int quellZeile(int gezeigteZeile) const;
    // After a reload: the card of this service again, else the one now at its place.
    void waehleDienst(qint64 dienstId, int ersatzZeile);

    DiensteModell* m_modell;
    DiensteFilter* m_filter;
    DiensteAnsicht* m_ansicht;
    QLineEdit* m_suche;
    QLabel* m_sucheLabel;
    QLabel* m_nichtsGefunden;
    // The service deleted last while the list is open, for Ctrl+Z and the
    // message's "Rückgängig"; none once it is back.
    std::optional<Dienst> m_geloescht;
    QStackedWidget* m_inhalt;
};
