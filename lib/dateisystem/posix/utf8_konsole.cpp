/*
 * Does nothing: on POSIX there is no code page to switch.
 */
#include "dateisystem/utf8_konsole.h"

Utf8Konsole::Utf8Konsole() = default;

Utf8Konsole::~Utf8Konsole() = default;
