#!/bin/sh
# How long the Windows build under wine takes over one long line of redirected input: from a
# file (read in blocks) and through a pipe made by the shell (read byte by byte), and how many
# bytes each run left to the next reader (4: the "rest" after the final key). Give the builds to
# set side by side; the default is build-windows/arcsine.exe:
#   bench/windows_redirected_input.sh [--file-kb N] [--pipe-kb N] [PROGRAM.exe ...]
set -e
cd "$(dirname "$0")/.."
file_kb=1000
pipe_kb=20
programs=
while [ $# -gt 0 ]; do
    case $1 in
        --file-kb) file_kb=$2; shift 2 ;;
        --pipe-kb) pipe_kb=$2; shift 2 ;;
        *.exe) programs="$programs $1"; shift ;;
        *) echo "usage: $0 [--file-kb N] [--pipe-kb N] [PROGRAM.exe ...]" >&2; exit 2 ;;
    esac
done
# shellcheck disable=SC2086 # the programs' paths hold no blanks
set -- ${programs:-build-windows/arcsine.exe}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
line() {  # kilobytes, file
    { head -c "$(($1 * 1000))" /dev/zero | tr '\0' 1; printf '\rkrest'; } > "$2"
}
line "$file_kb" "$folder/file.txt"
line "$pipe_kb" "$folder/pipe.txt"
seconds() {
    start=$(date +%s.%N)
    "$@"
    awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { printf "%.2f", end - start }'
}
for program in "$@"; do
    echo "$program"
    wine_run="tools/wine-run.sh $program"
    $wine_run < /dev/null > /dev/null 2>&1 || true  # the wine prefix is made outside the time
    file_time=$(seconds sh -c "{ $wine_run > /dev/null; cat > '$folder/left'; } < '$folder/file.txt'")
    echo "  file  $file_kb KB line in $file_time s, left $(wc -c < "$folder/left") bytes"
    pipe_time=$(seconds sh -c "cat '$folder/pipe.txt' | { $wine_run > /dev/null; cat > '$folder/left'; }")
    echo "  pipe  $pipe_kb KB line in $pipe_time s, left $(wc -c < "$folder/left") bytes"
done
