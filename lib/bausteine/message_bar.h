#pragma once

#include "app_global.h"

#include <QFrame>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

// One button a message may offer ("Rückgängig", "Öffnen"); it works while
// the message is shown.
struct MeldungsAktion {
    QString text;
    std::function<void()> ausloesen;
    // What a screen reader says of the button, when the text alone does not
    // say what it does ("Rückgängig: Diensteinsatz wiederherstellen").
    QString name = {};
};

// The transient message at the bottom of the window; it goes away by itself
// after a few seconds. A new message replaces the one shown. The detail (the
// library's own words behind a failure) is the message's tool-tip, for
// whoever helps the user. Screen readers hear every message as a notification,
// also one that replaces another or repeats it, and hear it last: where the
// action that brought it also moves the keyboard (a screen closes, a dialog
// goes), the reader speaks the new focus over the message, so the message is
// said once more after each focus report until the user's next key.
class APP_EXPORT MessageBar : public QFrame {
    Q_OBJECT
public:
    explicit MessageBar(QWidget* parent);

    void zeige(const QString& message, const QString& detail = {},
               std::optional<MeldungsAktion> aktion = std::nullopt);
    void verbergen();
    QString text() const;
    QString detail() const;
    // The offered action's text, empty when none is shown.
    QString aktionsText() const;
    // Keeps the bar at the bottom of its parent, as wide as the parent allows,
    // clear of a floating button of that width in the bottom right corner.
    void anordnen();
    void setRechtsFreihalten(int breite);

    static constexpr int anzeigeDauerMs = 4000;
    // Long enough to read the message and reach its button.
    static constexpr int anzeigeDauerMitAktionMs = 8000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fokusBeobachten(bool an);

    QLabel* m_label;
    QPushButton* m_aktion;
    QTimer* m_timer;
    std::function<void()> m_ausloesen;
    int m_rechtsFrei = 0;
    bool m_fokusBeobachtet = false;
};
