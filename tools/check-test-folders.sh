#!/usr/bin/env bash
# Holds the tests' folders to the folders of the code they test: a test of src/X/... lives in
# tests/X/, or in tests/process/X/ when it starts processes. A test is placed by the headers of
# src/ it includes, itself or through a helper of the test tree. The helpers live under a
# support/ folder: one in a folder named as a folder of src/ (support/console/output/) is a
# fixture of that code and places the tests that include it; the shared ones place nothing. The
# unit tests' helpers each sit in a folder below tests/support/, a fixture in the folder of its
# subsystem and a shared one in a folder named for its job (support/typing/); those that start
# processes sit at the top of tests/process/support/, or in a subsystem's folder below it.
# A test that starts a helper executable of the tests (testHelperPath("name"): helpers/name.cpp)
# reaches what the helper includes.
# A test's folder is the folder of one of them, or the parent of several it spans, as a test of
# both arithmetics sits in tests/numeric/. A test that reaches no header of src/ (it runs the
# built program) need only sit in a folder that src/ has. Names every misplaced test and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# The file a quoted include names, searched as the compiler of the tests does.
resolve() {  # including file, included name
    local candidate
    for candidate in "$(dirname "$1")/$2" "tests/$2" "tests/process/$2" "src/$2"; do
        if [ -f "$candidate" ]; then
            echo "$candidate"
            return
        fi
    done
}

# The folders under src/ of the headers a file reaches, one a line.
source_folders() {  # file
    local name file
    for name in $(sed -n 's/^#include "\(.*\)"/\1/p' "$1"); do
        file=$(resolve "$1" "$name")
        case "$file" in
            src/*) dirname "${file#src/}" ;;
            */support/*) fixture_folders "$file" ;;
            tests/*) source_folders "$file" ;;
        esac
    done
    for name in $(sed -n 's/.*testHelperPath("\([^"]*\)").*/\1/p' "$1"); do
        file=$(find tests -path "*/helpers/$name.cpp" | head -n 1)
        if [ -n "$file" ]; then source_folders "$file"; fi
    done
}

# The folders a helper places its tests in: those of a fixture, none for a shared helper.
fixture_folders() {  # helper
    local mirrored
    mirrored=$(dirname "${1#*/support/}")
    if [ "$mirrored" != . ] && [ -d "src/$mirrored" ]; then
        source_folders "$1"
    fi
}

misplaced=0
report() {  # test, what is wrong
    echo "$1: $2"
    misplaced=$((misplaced + 1))
}
while read -r test; do
    folder=$(dirname "${test#tests/}")
    case "$folder" in
        process) folder=. ;;
        process/*) folder=${folder#process/} ;;
    esac
    case "$test" in
        */support/*) report "$test" "a test sits beside the code it tests, not among the helpers"
                     continue ;;
    esac
    if [ ! -d "src/$folder" ]; then
        report "$test" "src/$folder does not exist"
        continue
    fi
    reached=$(source_folders "$test" | sort -u)
    spanned=0
    if [ "$folder" != . ]; then
        spanned=$(sed -n "s|^$folder/\([^/]*\).*|\1|p" <<<"$reached" | sort -u | wc -l)
    fi
    if [ -n "$reached" ] && ! grep -qx "$folder" <<<"$reached" && [ "$spanned" -lt 2 ]; then
        report "$test" "tests nothing of src/${folder#.}; it belongs in the tests' folder of one of:\
 $(tr '\n' ' ' <<<"$reached")"
    fi
done < <(find tests -name '*_test.cpp' | sort)
while read -r helper; do
    report "$helper" "a helper sits in a folder of tests/support/: its subsystem's, or one for its job"
done < <(find tests/support -maxdepth 1 -type f | sort)

[ "$misplaced" -eq 0 ] || echo "$misplaced tests or helpers are not in their folder"
exit $((misplaced != 0))
