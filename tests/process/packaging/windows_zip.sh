#!/usr/bin/env bash
# Builds the Windows zip of a Windows build and checks what a Windows user gets from it: the
# files it holds, their Windows line ends, the program stripped, its version resource read
# back as Windows reads it, and the unpacked program, under wine, writing the bytes that the
# Linux build writes.
#   windows_zip.sh WINDOWS_BUILD VERSION LINUX_PROGRAM OBJDUMP VERSION_INFO_PROGRAM
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
linux_program=$3
objdump=$4
version_info=$5
tools=$(cd "$(dirname "$0")/../../../tools" && pwd)
. "$(dirname "$0")/scratch_and_failures.sh"

log=$(cmake --build "$build" --target dist 2>&1) || { echo "$log"; exit 1; }
zip=$build/arcsine-$version-win64.zip
listing=$(cmake -E tar tf "$zip" | sort)
expected="CHANGELOG.txt
LICENSE.txt
README.txt
arcsine.exe"
[ "$listing" = "$expected" ] || fail "the zip holds:"$'\n'"$listing"
mkdir "$scratch/unpacked"
(cd "$scratch/unpacked" && cmake -E tar xf "$zip")
program=$scratch/unpacked/arcsine.exe

for text in README.txt LICENSE.txt CHANGELOG.txt; do
    ! grep -q $'[^\r]$' "$scratch/unpacked/$text" || fail "$text has lines without CR LF"
done
grep -q "version $version" "$scratch/unpacked/README.txt" || fail "README.txt names no $version"
debug_sections=$("$objdump" -h "$program" | awk '$2 ~ /^\.debug/ { print $2 }')
[ -z "$debug_sections" ] || fail "arcsine.exe is not stripped: $(echo $debug_sections)"

# The prefix held up for the Windows build's tests, not a new one beside the unpacked program.
wine_run="env WINEPREFIX=${WINEPREFIX:-$build/wine-prefix} $tools/wine-run.sh"
resource=$($wine_run "$version_info" "$program" | tr -d '\r') || fail "no version resource"
for line in "FileVersion (fixed): $version.0" "ProductVersion (fixed): $version.0" \
            "ProductName: arcsine" "ProductVersion: $version" "FileVersion: $version" \
            "OriginalFilename: arcsine.exe"; do
    grep -qxF "$line" <<<"$resource" || fail "the version resource lacks '$line'"
done
grep -q '^FileDescription: .*arcsine' <<<"$resource" || fail "no FileDescription"
grep -q '^LegalCopyright: Copyright .* MIT License$' <<<"$resource" || fail "no LegalCopyright"
[ "$failures" -eq 0 ] || echo "the version resource read back:"$'\n'"$resource"

[ -x "$linux_program" ] || { fail "no Linux program $linux_program to hold the zip's to"; }
"$tools/compare-builds.sh" "$linux_program" "$wine_run $program" ||
    fail "the zip's program does not write what the Linux program writes"
exit $((failures != 0))
