#pragma once

#include <optional>

// The command line options the program answers itself, before any window:
// --help and --version (or -h, -v) print to stdout and end the program, even
// where there is no screen. Every other argument is left to Qt.
class Befehlszeile {
public:
    // The exit code when an option was answered; nothing when the program
    // is to start.
    static std::optional<int> beantworte(int argc, char* argv[]);
};
