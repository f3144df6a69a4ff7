#pragma once

#include "app_global.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPropertyAnimation;
class QVBoxLayout;

// A menu that slides in from the left or right edge over its parent, which it
// dims. It has a header given by the caller, entries with a symbol and a text,
// dividers and a footer text. Each entry carries the caller's index, which
// gewaehlt reports; disabled entries are greyed and the arrow keys pass over
// them. Escape or a click on the dimmed part closes it. Opening puts the
// keyboard into the menu, closing gives it back to where it was.
class APP_EXPORT SeitenMenue : public QWidget {
    Q_OBJECT
public:
    enum class Seite { Links, Rechts };

    SeitenMenue(Seite seite, QWidget* parent);

    // The menu takes ownership of kopf.
    void setKopf(QWidget* kopf);
    void fuegeEintragHinzu(int index, const QIcon& symbol, const QString& text, bool aktiv = true);
    void fuegeTrennerHinzu();
    void setFussText(const QString& text);
    QString fussText() const;

    // Marks the entry with this index as the chosen one.
    void setAusgewaehlt(int index);
    // The index of the marked entry, -1 when none is marked.
    int ausgewaehlt() const;

    void oeffnen();
    void schliessen();
    bool istOffen() const { return m_offen; }

    Seite seite() const { return m_seite; }
    QFrame* panel() const { return m_panel; }
    QListWidget* liste() const { return m_liste; }

    static constexpr int breite = 300;
    static constexpr int dauerMs = 180;

signals:
    void gewaehlt(int index);
    void geoeffnet();
    void geschlossen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void anordnen();
    QPoint offenePosition() const;
    QPoint verstecktePosition() const;
    void bewegen(int schritt);
    void waehle(QListWidgetItem* eintrag);
    static bool waehlbar(const QListWidgetItem* eintrag);

    Seite m_seite;
    QFrame* m_panel;
    QVBoxLayout* m_panelLayout;
    QWidget* m_kopf = nullptr;
    QListWidget* m_liste;
    QLabel* m_fuss;
    QPropertyAnimation* m_animation;
    QPointer<QWidget> m_vorherFokus;
    bool m_offen = false;
};
