#!/bin/sh
# Runs a fuzz target of fuzz/ (program_fuzzer, terminal_input_fuzzer, ...) for the given seconds
# (default 1800) in two processes, starting from its tracked corpus fuzz/corpus/<target>, then
# merges what it grew into a small corpus in the output folder (default
# build-fuzz/<target>-corpus, emptied first). The tracked corpus is left as it is unless it is
# named as the output folder:
#   tools/fuzz.sh program_fuzzer 1800 fuzz/corpus/program_fuzzer
# A failing input is left as crash-*, timeout-* or leak-* in the current directory.
set -eu
target=${1:?usage: tools/fuzz.sh TARGET [SECONDS [OUTPUT]]}
seconds=${2:-1800}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
tracked="$root/fuzz/corpus/$target"
output=${3:-$build/$target-corpus}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$build" -DARCSINE_FUZZ=ON -DARCSINE_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target "$target"
mkdir -p "$work/grown" "$work/merged"
cp -r "$tracked/." "$work/grown/"
"$build/$target" -max_len=4096 -timeout=5 -max_total_time="$seconds" -fork=2 \
    -ignore_crashes=1 -ignore_timeouts=1 -print_final_stats=1 "$work/grown"
# Edges alone decide what is kept, so that the corpus stays a few dozen files.
"$build/$target" -set_cover_merge=1 -use_counters=0 -max_len=4096 -timeout=10 \
    "$work/merged" "$work/grown"
rm -rf "$output"
mkdir -p "$(dirname "$output")"
cp -r "$work/merged" "$output"
echo "kept corpus: $(ls "$output" | wc -l) files, $(du -sh "$output" | cut -f1), in $output"
if [ "$(cd "$output" && pwd)" != "$tracked" ]; then
    echo "the tracked corpus $tracked is unchanged: name it as the output folder to replace it"
fi
