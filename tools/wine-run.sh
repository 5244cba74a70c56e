#!/usr/bin/env bash
# Runs a Windows program under wine, with no display and no messages of wine's own, in a wine
# prefix of the tests' own beside the program (made once, on the first run, under a lock so
# that tests started together wait for it):
#   wine-run.sh build-windows/arcsine.exe
set -euo pipefail
program=$1
shift
export WINEPREFIX=${WINEPREFIX:-$(cd "$(dirname "$program")" && pwd)/wine-prefix}
export WINEDEBUG=-all DISPLAY= WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
# Marked by a file of its own: wine writes the prefix's registry files only when its server
# saves them, which a server held up for the tests (wine-held.sh) does at its end. The lock is
# not handed on to the programs that wine leaves running meanwhile.
made=$WINEPREFIX/.made-for-the-tests
if [ ! -f "$made" ]; then
    mkdir -p "$WINEPREFIX"
    flock -o "$WINEPREFIX.lock" sh -c '[ -f "$2" ] || { "$1" wineboot --init && touch "$2"; }' \
        sh "$wine" "$made" >/dev/null 2>&1
fi
exec "$wine" "$program" "$@"
