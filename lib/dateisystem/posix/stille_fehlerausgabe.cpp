/*
 * Points the standard error descriptor at /dev/null and later back at a saved duplicate; if either
 * cannot be had, output stays as it was.
 */
#include "dateisystem/stille_fehlerausgabe.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

StilleFehlerausgabe::StilleFehlerausgabe()
{
    std::fflush(stderr);
    const int nirgends = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nirgends < 0)
        return;
    m_gesichert = ::dup(STDERR_FILENO);
    if (m_gesichert >= 0)
        ::dup2(nirgends, STDERR_FILENO);
    ::close(nirgends);
}

StilleFehlerausgabe::~StilleFehlerausgabe()
{
    if (m_gesichert < 0)
        return;
    // Text still buffered must go before the switch back, or it would appear after all.
    std::fflush(stderr);
    ::dup2(m_gesichert, STDERR_FILENO);
    ::close(m_gesichert);
}
