/*
 * Points stderr's descriptor at NUL for the object's lifetime and restores it afterwards.
 */
#include "dateisystem/stille_fehlerausgabe.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

StilleFehlerausgabe::StilleFehlerausgabe()
{
    std::fflush(stderr);
    const int nirgends = _open("NUL", _O_WRONLY | _O_NOINHERIT);
    if (nirgends < 0)
        return;
    m_gesichert = _dup(_fileno(stderr));
    if (m_gesichert >= 0)
        _dup2(nirgends, _fileno(stderr));
    _close(nirgends);
}

StilleFehlerausgabe::~StilleFehlerausgabe()
{
    if (m_gesichert < 0)
        return;
    // Text still buffered goes to NUL now; after the restore it would reach the real output.
    std::fflush(stderr);
    _dup2(m_gesichert, _fileno(stderr));
    _close(m_gesichert);
}
