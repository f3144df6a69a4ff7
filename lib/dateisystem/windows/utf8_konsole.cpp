#include "dateisystem/utf8_konsole.h"

#include <windows.h>

Utf8Konsole::Utf8Konsole()
    : m_vorher(GetConsoleOutputCP())
{
    // Without a console (output into a file or a pipe) there is nothing to set.
    if (m_vorher != 0 && m_vorher != CP_UTF8 && !SetConsoleOutputCP(CP_UTF8))
        m_vorher = 0;
}

Utf8Konsole::~Utf8Konsole()
{
    if (m_vorher != 0 && m_vorher != CP_UTF8)
        SetConsoleOutputCP(m_vorher);
}
