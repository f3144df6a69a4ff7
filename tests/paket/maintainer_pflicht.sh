#!/usr/bin/env bash
# scripts/package names whoever answers for the package, or packs nothing:
# without TAVIK_PACKAGE_MAINTAINER and without DEBFULLNAME/DEBEMAIL it refuses
# with a German line that names these settings, and a maintainer not of the
# form "Name <address>" is refused too. Both before anything is built.
set -u
paket=${1:?usage: maintainer_pflicht.sh scripts/package}
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
fehler=0
pruefe() { # expected text, then the arguments
  local erwartet=$1
  shift
  local aus
  aus=$(env -u DEBFULLNAME -u DEBEMAIL BUILD_DIR="$ordner/nie-gebaut" "$paket" "$@" 2>&1)
  local code=$?
  if [[ $code -ne 1 || "$aus" != *"$erwartet"* ]]; then
    echo "scripts/package $*: exit $code, expected 1 and „$erwartet“; it said: $aus"
    fehler=1
  fi
}
pruefe "TAVIK_PACKAGE_MAINTAINER"
pruefe "DEBFULLNAME und DEBEMAIL"
pruefe "nicht die Form „Name <Adresse>“" -DTAVIK_PACKAGE_MAINTAINER=root
pruefe "nicht die Form „Name <Adresse>“" "-DTAVIK_PACKAGE_MAINTAINER=Tavik-Dienste <root>"
[[ $fehler -eq 0 ]] && echo "scripts/package refuses without a maintainer"
exit $fehler
