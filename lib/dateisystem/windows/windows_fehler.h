#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <QString>
#include <string>
#include <windows.h>

// The wide name the W functions of Windows open a path by.
std::wstring breiterName(const QString& pfad);

// A failed Windows call on a file, as wirfSystemFehler reports a failed
// POSIX call: full, write-protected, missing, or else a failed write.
[[noreturn]] void wirfWindowsFehler(DWORD fehler, const QString& pfad, const QString& schritt);
