#pragma once

#include "app_global.h"

#include <QLabel>

// The message under a form field, in a red that reads well on the light and on
// the dark theme and follows a switch between them. A screen reader speaks a
// message as it appears, also under the field that has the keyboard.
class APP_EXPORT FehlerText : public QLabel {
    Q_OBJECT
public:
    explicit FehlerText(QWidget* parent = nullptr);

    // Shows the message; "" hides it.
    void zeige(const QString& meldung);

    static QColor farbe(const QPalette& palette);

protected:
    void changeEvent(QEvent* event) override;

private:
    void faerben();
    bool m_faerbt = false;
};
