#!/bin/sh
# Fuzzes the whole program on the in-memory PC for the given seconds (default 1800) in two
# processes, starting from the kept corpus, then merges what it grew back into a small corpus.
# A failing input is left as crash-*, timeout-* or leak-* in the current directory.
set -eu
seconds=${1:-1800}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
kept="$root/fuzz/corpus/program_fuzzer"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$build" -DARCSINE_FUZZ=ON -DARCSINE_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target program_fuzzer
mkdir -p "$kept" "$work/grown" "$work/merged"
cp -r "$kept/." "$work/grown/"
"$build/program_fuzzer" -max_len=4096 -timeout=5 -max_total_time="$seconds" -fork=2 \
    -ignore_crashes=1 -ignore_timeouts=1 -print_final_stats=1 "$work/grown"
# Edges alone decide what is kept, so that the corpus stays a few dozen files.
"$build/program_fuzzer" -set_cover_merge=1 -use_counters=0 -max_len=4096 -timeout=10 \
    "$work/merged" "$work/grown"
rm -rf "$kept"
cp -r "$work/merged" "$kept"
echo "kept corpus: $(ls "$kept" | wc -l) files, $(du -sh "$kept" | cut -f1)"
