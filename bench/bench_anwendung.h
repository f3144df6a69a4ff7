#pragma once

#include <QApplication>

// The one application the benchmarks of widgets share, offscreen.
inline QApplication& anwendung()
{
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own globals may be gone first, and the
    // process crashed after the last benchmark had reported.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
