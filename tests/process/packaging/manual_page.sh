#!/usr/bin/env bash
# The manual page renders without a single warning, read as groff reads it, and with the table
# preprocessor on terminals from 60 to 200 columns, as man renders it for them (continuous
# rendering, one long page): a table too wide for the line, or one that groff cannot keep on
# its page, is a warning.
#   manual_page.sh PAGE
set -uo pipefail
page=$1
warnings=$(groff -man -ww -z "$page" 2>&1)
for width in $(seq 60 5 200); do
    rendered=$(groff -t -man -Tutf8 -rLL="${width}n" -rcR=1 -ww -z "$page" 2>&1)
    [ -z "$rendered" ] || warnings+="at $width columns: $rendered"$'\n'
done
if [ -n "$warnings" ]; then
    echo "$warnings"
    exit 1
fi
