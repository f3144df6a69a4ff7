#include "bausteine/stammdaten/hervorgehobener_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

HervorgehobenerButton::HervorgehobenerButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setAutoDefault(true);
    QFont font = this->font();
    font.setBold(true);
    setFont(font);
}

void HervorgehobenerButton::paintEvent(QPaintEvent*)
{
    // The colours come from the palette at paint time, so a theme switch needs
    // no explicit palette of its own.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::Button, option.palette.color(QPalette::Highlight));
    option.palette.setColor(QPalette::ButtonText, option.palette.color(QPalette::HighlightedText));
    painter.drawControl(QStyle::CE_PushButton, option);
}
