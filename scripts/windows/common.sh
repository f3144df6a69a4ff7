# Shared by the scripts in scripts/windows (sourced, not run).
# Defines root, jobs, the build and cache folders, tavik_windows_tools, which
# installs what the Windows build needs from Debian, and the pieces the
# runs under Wine share.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavikdienste-windows
# The machine is shared: at most 8 compile jobs, fewer on a small one.
jobs=${TAVIK_WINDOWS_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
build_windows=${BUILD_DIR:-$root/build-windows}

tavik_windows_tools() {
  # mingw-w64 (posix threads), the Linux build's own tools (the host's moc,
  # rcc and uic build Qt and the program), Wine and Xvfb to run the results,
  # NSIS and icoutils for the setup program, tcl for SQLite's amalgamation,
  # Wine's own fonts (Tahoma for the system font, as on Windows).
  "$root/scripts/install-deps" \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    dpkg-dev tcl perl python3 wine wine64 xvfb xauth openbox imagemagick x11-utils \
    nsis icoutils fonts-wine "$@"
}

# Where the Windows programs find their DLLs under Wine: the libraries of
# scripts/windows/deps, the program's own library and mingw's C++ runtime.
tavik_windows_dll_dirs() { # deps prefix
  echo "$1/bin" "$build_windows/lib" /usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib
}

# A fresh Wine profile for one run, in /tmp, ended by tavik_wine_ende.
# Wine's own prompts for Mono and Gecko are switched off; its messages too.
# The profile's own folders (Documents, Desktop …) are Wine's links into
# this machine's home; they become real folders inside the profile, so
# nothing a Windows program writes there lands outside /tmp.
tavik_wine_start() {
  WINEPREFIX=$(mktemp -d /tmp/tavik-wine.XXXXXX)
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot -i >/dev/null 2>&1
  wineserver -w
  # Windows' dialog font: Wine maps "MS Shell Dlg" to Tahoma, but Debian's
  # Wine does not load the Tahoma of fonts-wine by itself (without it Qt's
  # system font falls back to a serif of the machine).
  cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  local ordner
  for ordner in "$WINEPREFIX"/drive_c/users/*/*; do
    if [[ -L $ordner ]]; then
      rm "$ordner"
      mkdir "$ordner"
    fi
  done
}

tavik_wine_ende() {
  [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] || return 0
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}

# The Windows folder name (Z:\…) of a path of this machine.
tavik_wine_pfad() {
  winepath -w "$1" 2>/dev/null
}

# openbox on the X server of xvfb-run; it and the Wine profile end with the script.
tavik_fenster_manager_start() {
  openbox >/dev/null 2>&1 &
  tavik_fenster_manager=$!
  trap 'kill "$tavik_fenster_manager" 2>/dev/null || true; tavik_wine_ende' EXIT
}

# Writes a command that runs a Windows export tool under Wine, through the
# zone helper tests/wine/ohne_zeitzone.exe, as the Linux read-back suites
# start their export tool (TAVIK_EXPORT_TOOL, --export).
tavik_wine_werkzeug() { # command to write, zone helper (Windows name), export tool
  cat >"$1" <<EOF
#!/bin/sh
exec wine "$2" "$(tavik_wine_pfad "$3")" "\$@"
EOF
  chmod +x "$1"
}

# The read-back cases of tests/pdf that the Windows export tool cannot meet
# under Wine (scripts/windows/test lists why).
pdf_unter_wine_ausgelassen="ExportZielTest.AFullDiskLeavesTheOldReportAndSaysSo:ExportVerlinkteDb.*"
pdf_unter_wine_ausgelassen+=":Jahr/ExportFremdeDbTest.*Pipe*"

# The Linux read-back suites (the Linux build's pdf_tests with poppler, and
# tests/xlsx with openpyxl) against the documents an export tool command
# writes; each returns non-zero when its suite failed.
linux_build=${LINUX_BUILD_DIR:-$root/build}
tavik_pdf_rueckleser() { # export tool command, log
  QT_QPA_PLATFORM=offscreen TAVIK_EXPORT_TOOL=$1 "$linux_build/tests/pdf/pdf_tests" \
    --gtest_filter="-$pdf_unter_wine_ausgelassen" >"$2" 2>&1
}
tavik_xlsx_rueckleser() { # export tool command, log
  /usr/bin/python3 "$root/tests/xlsx/test_workbook.py" --export "$1" --schema "$root/assets/tavik.sql" >"$2" 2>&1
}
