#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>
#include <QtTest>

// Where the keyboard goes, Tab by Tab, starting in erstes: the widget that
// has the focus after each key, erstes included (anzahl widgets in all).
inline QList<QWidget*> tabFolge(QWidget* erstes, int anzahl)
{
    erstes->setFocus(Qt::TabFocusReason);
    QList<QWidget*> folge{QApplication::focusWidget()};
    while (folge.size() < anzahl) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        folge.append(QApplication::focusWidget());
    }
    return folge;
}
