#pragma once

#include "app_global.h"

#include <QLocale>
#include <QString>

class Navigator;
class ThemeController;
class QWidget;

// What the application is: its title, locale, translations, themes and home screen.
class APP_EXPORT MyApp {
public:
    static QString titel() { return QStringLiteral("Tavik Dienst"); }
    static QLocale locale() { return QLocale(QLocale::German, QLocale::Germany); }

    // Starts in other threads what einrichten() will wait for (the desktop's
    // colour scheme), so that it runs while the database is checked.
    static void vorbereiten();

    // Locale, German texts of the standard controls, Fusion style and the
    // theme that follows the desktop. Runs once per process.
    static void einrichten();
    static ThemeController* themeController();

    // The screen stack with the home screen at its bottom.
    static Navigator* erzeugeNavigator(QWidget* parent);
};
