#!/usr/bin/env bash
# Runs two builds of the program on the same redirected inputs and fails when any output or
# exit status differs. Used to hold a cross build (run through an emulator) to this machine's:
#   compare-builds.sh build/arcsine "qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/arcsine"
set -uo pipefail
first=$1
second=$2
# The redirected inputs, one printf format a line, that every build is held to write alike.
mapfile -t inputs <"$(dirname "$0")/oracle-inputs.txt"
differences=0
run() {  # command, environment, input
    printf -- "$3" | env -i $2 $1
    echo "[exit $?]"
}
for input in "${inputs[@]}"; do
    for environment in "" "NO87=on"; do
        if ! diff <(run "$first" "$environment" "$input") <(run "$second" "$environment" "$input") \
            >/dev/null; then
            echo "outputs differ for input '$input' ${environment:+with $environment}"
            differences=$((differences + 1))
        fi
    done
done
[ "$differences" -eq 0 ] && echo "the two builds agree on ${#inputs[@]} inputs, both arithmetics"
exit $((differences != 0))
