/*
 * Answers command line options before QApplication needs a display, then prepares the fonts, shows
 * the window and runs the event loop.
 */
#include "befehlszeile.h"
#include "main_window.h"
#include "shell/schriften.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto code = Befehlszeile::beantworte(argc, argv))
        return *code;
    Schriften::vorbereiten();
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    return app.exec();
}
