#!/usr/bin/env bash
# Runs a command while one wine server stays up for the wine prefix of a Windows build folder
# (the one tools/wine-run.sh uses), and stops that server after. Left alone, the server begins
# to shut down whenever the last Windows program has ended, and a program started just then is
# turned away ("wine client error: ... Connection reset by peer"): a few times in a thousand
# runs one after another, as the tests start them.
#   wine-held.sh build-windows ctest --test-dir build-windows
set -euo pipefail
export WINEPREFIX
WINEPREFIX=$(cd "$1" && pwd)/wine-prefix
shift
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
mkdir -p "$WINEPREFIX"
# A server already up for the prefix (one of wine's own, ending soon) is let end first.
"$wineserver" -w
"$wineserver" -p </dev/null >/dev/null 2>&1
trap '"$wineserver" -k' EXIT
# The session's programs that wine starts with the first Windows program (its services) live as
# long as the server: started here, they hold no test's output open.
"$(dirname "$0")/wine-run.sh" wineboot </dev/null >/dev/null 2>&1
"$@"
