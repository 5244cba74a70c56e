#!/usr/bin/env bash
# The manual page renders without a single warning, read as groff reads it, and with the table
# preprocessor on terminals from 60 to 200 columns, as man renders it for them (continuous
# rendering, one long page): a table too wide for the line, or one that groff cannot keep on
# its page, is a warning. From 80 columns on no line is longer than the terminal is wide,
# the examples' lines included, which groff does not fill and so does not warn of.
#   manual_page.sh PAGE
set -uo pipefail
page=$1
warnings=$(groff -man -ww -z "$page" 2>&1)
for width in $(seq 60 5 200); do
    rendered=$(groff -t -man -Tutf8 -rLL="${width}n" -rcR=1 -ww -z "$page" 2>&1)
    [ -z "$rendered" ] || warnings+="at $width columns: $rendered"$'\n'
    [ "$width" -ge 80 ] || continue
    long=$(groff -t -man -Tutf8 -P-cbou -rLL="${width}n" -rcR=1 "$page" 2>/dev/null |
           LC_ALL=C.UTF-8 grep -E "^.{$((width + 1))}")
    [ -z "$long" ] || warnings+="at $width columns, lines longer than that:"$'\n'"$long"$'\n'
done
if [ -n "$warnings" ]; then
    echo "$warnings"
    exit 1
fi
