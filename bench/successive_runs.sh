#!/bin/sh
# The batch form that the README shows for many values: 1,000 successive runs of build/arcsine
# sharing one input file of 1,000 CR LF lines, against the same loop of /bin/true.
set -e
cd "$(dirname "$0")/.."
input=$(mktemp)
trap 'rm -f "$input"' EXIT
awk 'BEGIN { for (i = 0; i < 1000; i++) printf "%.3f\r\n", (i - 500) / 500 }' >"$input"
hyperfine -N --warmup 2 --runs 10 \
    "sh -c 'for line in \$(seq 1000); do build/arcsine; done < $input > /dev/null'" \
    "sh -c 'for line in \$(seq 1000); do /bin/true; done < $input > /dev/null'"
