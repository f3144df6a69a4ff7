#pragma once

#include "app_global.h"

#include <QColor>
#include <QComboBox>
#include <QList>
#include <optional>

class TrefferListe;

// A drop-down whose entries stand for records: each carries the record's id,
// a text and, where the caller gives one, a text colour, which the closed box
// shows for the chosen entry too. Texts too long for the box end in "…" in the
// box and in the list; the tool-tip holds the full text. The mouse wheel only
// turns it while it has the keyboard focus.
//
// Typing into it searches: the box shows what is typed, and a list below it
// the entries that contain every typed word (SuchText: "beerd 45" finds
// "D | Beerdigung mehr als 45 Min."), a space included. The box keeps the
// keyboard meanwhile. Up, Down, Page Up and Page Down move the highlight,
// Backspace takes a letter back; Enter (or Tab, which then moves on) takes
// the highlighted entry, and Escape, a click elsewhere or leaving the box
// keep the choice as it was.
class APP_EXPORT IdAuswahl : public QComboBox {
    Q_OBJECT
public:
    struct Eintrag {
        qint64 id = 0;
        QString text;
        std::optional<QColor> farbe;
    };

    explicit IdAuswahl(QWidget* parent = nullptr);

    // Replaces the entries; the chosen id stays chosen if it is still there,
    // otherwise nothing is chosen. Sends no idGewaehlt.
    void setEintraege(const QList<Eintrag>& eintraege);
    QList<Eintrag> eintraege() const { return m_eintraege; }

    std::optional<qint64> gewaehlteId() const;
    // Chooses the entry with this id; without one nothing is chosen and the
    // result is false. Sends no idGewaehlt.
    bool waehleId(qint64 id);
    void waehleKeine();
    // Chooses the entry with this id as the user would, idGewaehlt included.
    bool waehleIdAlsNutzer(qint64 id);

    // Shown while nothing is chosen.
    void setPlatzhalter(const QString& text) { setPlaceholderText(text); }

    // The colour in which the chosen entry is shown in the closed box.
    std::optional<QColor> gewaehlteFarbe() const;

    void showPopup() override;

    // While the user searches: what is typed, how many entries match, and
    // the one Enter would take (none when nothing matches).
    bool sucht() const { return m_sucht; }
    QString suchtext() const { return m_suche; }
    int trefferAnzahl() const;
    std::optional<qint64> hervorgehobeneId() const;
    QString hervorgehobenerText() const;
    // The list of matches; nullptr before the first search.
    TrefferListe* trefferListe() const { return m_treffer; }

signals:
    // The user chose another entry (nullopt cannot come from the user, but
    // from a list that no longer holds the chosen id).
    void idGewaehlt(const std::optional<qint64>& id);
    // A search began, its text or its matches changed, or it ended.
    void sucheGeaendert();
    // Another match is highlighted.
    void hervorgehobenGeaendert();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void auswahlGeaendert();
    bool suchTaste(QKeyEvent* taste);
    void sucheSetzen(const QString& suche);
    // Ends the search; with uebernehmen the highlighted match becomes the choice.
    void sucheBeenden(bool uebernehmen);
    int zeileVon(const std::optional<qint64>& id) const;

    QList<Eintrag> m_eintraege;
    bool m_programm = false;
    bool m_sucht = false;
    QString m_suche;
    TrefferListe* m_treffer = nullptr; // a child, made at the first search
};
