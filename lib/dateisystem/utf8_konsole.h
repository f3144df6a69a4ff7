#pragma once

#include "app_global.h"

// While it lives, a console shows the program's output as UTF-8, the bytes
// QTextStream writes: a Windows console reads them in its own code page
// otherwise and shows "RÃ¼ckgabewert" for "Rückgabewert". It gives the
// console its code page back at the end, since the console outlives the
// program. Elsewhere terminals speak UTF-8 already, and nothing is done.
class APP_EXPORT Utf8Konsole {
public:
    Utf8Konsole();
    ~Utf8Konsole();
    Utf8Konsole(const Utf8Konsole&) = delete;
    Utf8Konsole& operator=(const Utf8Konsole&) = delete;

private:
    // The Windows console's code page before; POSIX keeps nothing.
    [[maybe_unused]] unsigned m_vorher = 0;
};
