#include "main_window.h"
#include "shell/schriften.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Schriften::vorbereiten();
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    return app.exec();
}
