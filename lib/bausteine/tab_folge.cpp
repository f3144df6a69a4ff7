/*
 * Links neighbours pair by pair, front to back; fewer than two widgets change nothing.
 */
#include "bausteine/tab_folge.h"

#include <QWidget>

void setzeTabFolge(const QList<QWidget*>& folge)
{
    for (qsizetype i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge.at(i - 1), folge.at(i));
}
