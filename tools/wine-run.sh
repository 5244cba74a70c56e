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
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || "$1" wineboot --init' \
        sh "$wine" >/dev/null 2>&1
fi
exec "$wine" "$program" "$@"
