#!/usr/bin/env bash
# The manual page renders without a single warning, read as groff reads it and with the table
# preprocessor that man runs for it.
#   manual_page.sh PAGE
set -uo pipefail
page=$1
warnings=$({ groff -man -ww -z "$page"; groff -t -man -ww -z "$page"; } 2>&1)
if [ -n "$warnings" ]; then
    echo "$warnings"
    exit 1
fi
