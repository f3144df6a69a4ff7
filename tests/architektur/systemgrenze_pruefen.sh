#!/usr/bin/env bash
# What differs between Linux and Windows lives in lib/plattform and
# lib/dateisystem (and, for the test fixtures, in tests/support/posix and
# tests/support/windows): no other file of the program, its tools or the
# shared test fixtures includes a header that only one system has, or asks
# in an #if which system it is built for. CI builds Linux only, so this is
# what keeps the Windows build (scripts/windows/build) from breaking
# unnoticed. Test programs that are Linux-only are left out of the Windows
# build in tests/CMakeLists.txt and are not checked here.
set -u
wurzel=${1:?usage: systemgrenze_pruefen.sh SOURCEDIR}
cd "$wurzel" || exit 2

erlaubt='^(lib/plattform|lib/dateisystem|tests/support/posix|tests/support/windows)/'
dateien=$(find lib runner tools tests/support -name '*.h' -o -name '*.cpp' -o -name '*.c' 2>/dev/null |
    grep -vE "$erlaubt" | sort)

posix='unistd|fcntl|dirent|pwd|grp|dlfcn|poll|termios|pthread|spawn|syslog|libgen|fnmatch|glob|netdb|mntent|sys/[^>"]+|arpa/[^>"]+|netinet/[^>"]+|linux/[^>"]+'
windows='windows|winbase|winnt|winreg|winuser|winsock2?|ws2tcpip|io|direct|process|share|shlobj|shellapi|shlwapi|knownfolders|objbase|combaseapi|tlhelp32|psapi|userenv|dwmapi|uxtheme|versionhelpers|aclapi|sddl|winioctl|ntdef|ntstatus|qt_windows|qtcore/qt_windows'
kopf="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($posix|$windows)\\.h[>\"]"
system='Q_OS_[A-Z0-9_]+|Q_CC_MINGW|Q_CC_MSVC|_WIN32|_WIN64|WIN32|WIN64|__WIN32__|__WINDOWS__|_WINDOWS|__MINGW32__|__MINGW64__|__CYGWIN__|_MSC_VER|__linux__|__linux|__gnu_linux__|linux|__unix__|__unix|unix|__APPLE__|__MACH__|__FreeBSD__|__NetBSD__|__OpenBSD__|_POSIX_VERSION|_POSIX_C_SOURCE'
frage="^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif|elifdef|elifndef)([^A-Za-z0-9_].*)?(^|[^A-Za-z0-9_])($system)([^A-Za-z0-9_]|\$)"

fehler=0
if [ -n "$dateien" ]; then
    koepfe=$(grep -HniE "$kopf" $dateien)
    fragen=$(grep -HnE "$frage" $dateien)
    if [ -n "$koepfe" ]; then
        echo "A header of one system outside lib/plattform and lib/dateisystem (move the call there):"
        echo "$koepfe"
        fehler=1
    fi
    if [ -n "$fragen" ]; then
        echo "A question of the system outside lib/plattform and lib/dateisystem (give the platform layer a form per system):"
        echo "$fragen"
        fehler=1
    fi
fi
if [ "$fehler" -eq 0 ]; then
    echo "the systems differ only in the platform layer"
fi
exit "$fehler"
