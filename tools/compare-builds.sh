#!/usr/bin/env bash
# Runs two builds of the program on the same redirected inputs and fails when any output or
# exit status differs. Used to hold a cross build (run through an emulator) to this machine's:
#   compare-builds.sh build/arcsine "qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/arcsine"
set -uo pipefail
first=$1
second=$2
inputs=('0.5\rk' '1\rk' '-1\rk' '0\rk' '\rk' '2\rk' '-2\rk' '1e100\rk' '-1e20\rk' '-1e300\rk'
        '1.0000000000000002\rk' '870.07\rk' '0.99999\rk' '-0.1\rk' '1e308\r' '8.98e307\rk'
        'abc\r1e999\r5.5%%\r1,2\r 0.5 \rk' '&H7FFF\rk' '&O777\rk' '1D-320\rk' '12\003' '1 2\rk'
        '- 5\rk' '123456789012345678901234\rk' '3')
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
