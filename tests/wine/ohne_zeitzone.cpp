// Runs the program named by the rest of its command line with no TZ in its
// Windows environment, and returns that program's exit code.
//
// scripts/windows/test sets TZ=Europe/Berlin for Wine: Wine takes the zone
// of Windows from it. But Wine hands TZ on to the Windows program as well,
// and the Windows C library (Qt's local time) reads a TZ variable in its own
// format, in which "Europe/Berlin" is a zone "Eur" at UTC with American
// summer time. Without the variable it asks Windows, as on a Windows
// computer, and so agrees with Qt's time zones.

#include <cstdio>
#include <windows.h>

int main()
{
    const wchar_t* zeile = GetCommandLineW();
    // Past this program's own name, quoted or not, and the blanks after it.
    bool inAnfuehrung = false;
    while (*zeile && (inAnfuehrung || (*zeile != L' ' && *zeile != L'\t'))) {
        if (*zeile == L'"')
            inAnfuehrung = !inAnfuehrung;
        ++zeile;
    }
    while (*zeile == L' ' || *zeile == L'\t')
        ++zeile;
    if (!*zeile) {
        std::fputs("usage: ohne_zeitzone PROGRAMM [ARGUMENTE...]\n", stderr);
        return 2;
    }
    SetEnvironmentVariableW(L"TZ", nullptr);
    // CreateProcessW may write into the command line it is given.
    const size_t laenge = wcslen(zeile) + 1;
    wchar_t* kopie = new wchar_t[laenge];
    wcscpy(kopie, zeile);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION prozess{};
    if (!CreateProcessW(nullptr, kopie, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &prozess)) {
        std::fprintf(stderr, "ohne_zeitzone: %ls lässt sich nicht starten (Fehler %lu)\n", kopie,
                     GetLastError());
        return 127;
    }
    WaitForSingleObject(prozess.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(prozess.hProcess, &code);
    CloseHandle(prozess.hThread);
    CloseHandle(prozess.hProcess);
    delete[] kopie;
    return int(code);
}
