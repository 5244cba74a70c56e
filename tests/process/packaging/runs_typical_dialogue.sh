#!/usr/bin/env bash
# Runs a program that was installed or unpacked on one redirected input and compares its
# output and exit status with the typical run's.
#   runs_typical_dialogue.sh PROGRAM
set -uo pipefail
program=$1
expected=$'Calculate the arcsine(x)\r\nInput x? 0.5\r\nThe arcsine( .5 )= .5235987755982989 \r\n\r\nPRESS ANY KEY TO CONTINUE\r\n[exit 0]'
# A session of its own, so that the program cannot take a controlling terminal as its screen.
actual=$(printf '0.5\rk' | env -i setsid -w "$program"; echo "[exit $?]")
if [ "$actual" != "$expected" ]; then
    echo "$program wrote:"
    printf '%s\n' "$actual" | od -c | head -20
    exit 1
fi
