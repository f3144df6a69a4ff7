# Sourced by the probes of the source checks. probe_laufen CHECK VORLAGE OK
# FALL...: each case ("name|change run inside a copy of VORLAGE|what the
# check must say") changes a fresh copy, runs CHECK on it and expects it to
# fail and say so; a case that expects OK expects it to pass. Prints one line
# per case and returns non-zero if any case went otherwise.
probe_laufen() {
    local pruefung=$1 vorlage=$2 ok=$3 fall name aenderung erwartet kopie ausgabe status soll fehler=0
    shift 3
    for fall in "$@"; do
        IFS='|' read -r name aenderung erwartet <<<"$fall"
        kopie=$(mktemp -d)
        cp -r "$vorlage/." "$kopie"
        (cd "$kopie" && eval "$aenderung")
        ausgabe=$(bash "$pruefung" "$kopie" 2>&1)
        status=$?
        soll=1
        [ "$erwartet" = "$ok" ] && soll=0
        if [ "$status" -ne "$soll" ] || ! grep -qF -- "$erwartet" <<<"$ausgabe"; then
            echo "FAIL $name: exit $status, expected $soll and \"$erwartet\"; the check said:"
            echo "$ausgabe"
            fehler=1
        else
            echo "ok   $name"
        fi
        rm -rf "$kopie"
    done
    return "$fehler"
}
