#!/bin/sh
# Side by side in one run: a whole redirected run of build/arcsine against /bin/true started
# the same way, through the shell so that both have their input from a file.
set -e
cd "$(dirname "$0")/.."
printf '0.5\rk' > /tmp/arcsine-start-up-input.txt
hyperfine -N --warmup 50 --runs 1000 \
    "sh -c 'build/arcsine < /tmp/arcsine-start-up-input.txt > /dev/null'" \
    "sh -c '/bin/true < /tmp/arcsine-start-up-input.txt > /dev/null'"
./build/benchmarks --benchmark_filter=RedirectedRun --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true
