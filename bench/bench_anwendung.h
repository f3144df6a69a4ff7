#pragma once

#include <QApplication>

// The one application the benchmarks of widgets share, offscreen.
inline QApplication& anwendung()
{
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}
