#pragma once

#include "app_global.h"

#include <QColor>
#include <QComboBox>
#include <QList>
#include <optional>

// A drop-down whose entries stand for records: each carries the record's id,
// a text and, where the caller gives one, a text colour, which the closed box
// shows for the chosen entry too. Texts too long for the box end in "…" in the
// box and in the list; the tool-tip holds the full text. The mouse wheel only
// turns it while it has the keyboard focus.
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

    // Shown while nothing is chosen.
    void setPlatzhalter(const QString& text) { setPlaceholderText(text); }

    // The colour in which the chosen entry is shown in the closed box.
    std::optional<QColor> gewaehlteFarbe() const;

    void showPopup() override;

signals:
    // The user chose another entry (nullopt cannot come from the user, but
    // from a list that no longer holds the chosen id).
    void idGewaehlt(const std::optional<qint64>& id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void auswahlGeaendert();

    QList<Eintrag> m_eintraege;
    bool m_programm = false;
};
