# The Debian package (scripts/package builds it): cpack -G DEB in a Release tree.

# Who answers for the package: TAVIK_PACKAGE_MAINTAINER, else DEBFULLNAME and
# DEBEMAIL as Debian's own tools take them. Nothing else stands in, neither
# the builder's account on this host nor a made-up address: without one the
# maintainer stays empty, and scripts/package refuses to pack.
set(TAVIK_PACKAGE_MAINTAINER "" CACHE STRING "Maintainer of the Debian package: Name <mail address>")
if(NOT TAVIK_PACKAGE_MAINTAINER AND NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  set(TAVIK_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
set(TAVIK_RELEASE_DATE "2026-12-15")
set(TAVIK_RELEASE_DATE_RFC2822 "Tue, 15 Dec 2026 12:00:00 +0000")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavikdienste)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavik-Dienste")
set(CPACK_PACKAGE_CONTACT "${TAVIK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dienste von Kirchenmusikern erfassen und abrechnen")
# CPack puts the summary before it as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tavik-Dienste ist für nebenberufliche Organisten und Chorleiter. Jeder\n"
  "gespielte Dienst wird mit Dienstgeber, Entgeltgruppe, Beginn, Ende,\n"
  "Kilometern und Bemerkung erfasst. Daraus erstellt das Programm die\n"
  "„Mitteilung über geleistete kirchenmusikalische Einsätze“ als PDF und die\n"
  "„Organistenabrechnung“ als Excel-Arbeitsmappe.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVIK_PACKAGE_MAINTAINER}")
# The libraries the programs link decide the dependencies, not a list by hand;
# dpkg-shlibdeps finds the program's own library through its RUNPATH.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's German texts (dialogs' buttons) and the emoji of the messages come
# from packages that no program links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
