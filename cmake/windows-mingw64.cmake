# Cross build for 64-bit Windows with Debian's mingw-w64 compilers. The
# posix-thread variants, because std::thread, std::mutex and Qt's threads
# need them (the win32 ones have no <thread>).
#
# TAVIK_WINDOWS_DEPS names the folder the Windows libraries were installed
# into (scripts/windows/deps prints it); libraries, headers and CMake
# packages are looked up there and in the compiler's own root only, never
# among the host's Linux libraries. Programs (moc, rcc, uic) come from the
# host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVIK_WINDOWS_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVIK_WINDOWS_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVIK_WINDOWS_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVIK_WINDOWS_TRIPLE}-windres)
set(CMAKE_AR ${TAVIK_WINDOWS_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TAVIK_WINDOWS_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT TAVIK_WINDOWS_DEPS AND DEFINED ENV{TAVIK_WINDOWS_DEPS})
  set(TAVIK_WINDOWS_DEPS "$ENV{TAVIK_WINDOWS_DEPS}")
endif()
# try_compile() projects read the toolchain again and need the same folder.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVIK_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${TAVIK_WINDOWS_TRIPLE})
if(TAVIK_WINDOWS_DEPS)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${TAVIK_WINDOWS_DEPS}")
  list(APPEND CMAKE_PREFIX_PATH "${TAVIK_WINDOWS_DEPS}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config (xlsxwriter) reads the Windows libraries' .pc files alone.
if(TAVIK_WINDOWS_DEPS)
  set(ENV{PKG_CONFIG_LIBDIR} "${TAVIK_WINDOWS_DEPS}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
