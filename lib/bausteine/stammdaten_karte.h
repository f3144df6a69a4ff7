#pragma once

#include "app_global.h"

#include <QFrame>
#include <optional>

class QCheckBox;
class QLabel;
class SymbolButton;

// One entry of a master-data list: a title line, the lines below it, and at the
// end the default check box, an edit and a delete button. It is an entry of
// the list its parent is.
class APP_EXPORT StammdatenKarte : public QFrame {
    Q_OBJECT
public:
    enum class Teil { Default, Bearbeiten, Loeschen };

    StammdatenKarte(qint64 id, const QString& titel, const QString& text, bool istDefault,
                    QWidget* parent = nullptr);

    // What a screen reader hears: the card by its whole text, its controls by
    // what they do to which record ("Trauung mehr als 45 Min. löschen").
    void setZugangsNamen(const QString& ganz, const QString& kurz);

    qint64 id() const { return m_id; }
    QString titel() const;
    QString text() const;
    QCheckBox* defaultBox() const { return m_default; }
    QWidget* teil(Teil teil) const;
    // Which of the three controls widget is, if any.
    std::optional<Teil> teilVon(const QWidget* widget) const;

signals:
    // The user clicked the check box; setzen is its new state.
    void defaultGeklickt(bool setzen);
    void bearbeitenGeklickt();
    void loeschenGeklickt();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_id;
    QLabel* m_titel;
    QLabel* m_text;
    QCheckBox* m_default;
    SymbolButton* m_bearbeiten;
    SymbolButton* m_loeschen;
};
