#include "befehlszeile.h"
#include "main_window.h"
#include "shell/schriften.h"

#include <QApplication>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (const auto code = Befehlszeile::beantworte(argc, argv))
        return *code;
    Schriften::vorbereiten();
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    const int code = app.exec();
    // A backup still running past closing's time limit is left: ending now
    // is as safe as a killed process (the backup's own file, half written,
    // is removed at the next start), and waiting for it is what the limit
    // is there to avoid.
    if (window.sicherungLaeuftNoch())
        std::_Exit(code);
    return code;
}
