#!/usr/bin/env bash
# Runs the program under valgrind's memcheck on the end-to-end inputs, with both arithmetics,
# and fails on any error valgrind reports (invalid accesses, uninitialised values, leaks).
# Only valgrind's verdict counts here: it emulates the x87 unit with 53-bit precision, so the
# digits of a hardware run under it are not the program's; the byte tests check those.
set -uo pipefail
program=${1:-build/arcsine}
inputs=('0.5\rk' '2\rk' '-1e20\rk' '1\r\n' 'abc\r1e999\r5.5%%\r1,2\r0\rk' '1e308\r' '12\003'
        '' '&H7FFF\rk' '1D-320\rk')
failures=0
for input in "${inputs[@]}"; do
    for environment in "" "NO87=on"; do
        printf -- "$input" | env -i $environment valgrind -q --error-exitcode=99 --leak-check=full \
            --errors-for-leak-kinds=definite,indirect "$program" >/dev/null
        status=$?
        if [ "$status" -ne 0 ]; then
            echo "valgrind: exit status $status for input '$input' ${environment:+with $environment}"
            failures=$((failures + 1))
        fi
    done
done
env -i valgrind -q --error-exitcode=99 --leak-check=full "$program" </ >/dev/null ||
    { echo "valgrind: standard input a directory"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "valgrind: ${#inputs[@]} inputs, both arithmetics, no errors"
exit $((failures != 0))
