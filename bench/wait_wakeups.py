#!/usr/bin/env python3
# How often a waiting run of the program wakes up: on a pseudo-terminal, in each of its three
# waits (the entry, the final wait, the error wait), the voluntary context switches the kernel
# counts for the process over a spell of waiting with no key; then how long a key takes to end
# the wait. Each program named on the command line is measured in turn (default build/arcsine),
# so that two builds can be set side by side.
#
#   bench/wait_wakeups.py [--seconds N] [PROGRAM ...]
import argparse
import os
import select
import time

from pty_program import PROGRAM, start_on_pty

# Each wait: what is typed to reach it, the text that shows it is reached, and the key that
# ends it (for the entry, Enter after the typed number ends the wait for a key of the entry).
WAITS = (
    ("entry", b"", b"Input x?", b"0.5\r"),
    ("final wait", b"0.5\r", b"PRESS ANY KEY TO CONTINUE", b"k"),
    ("error wait", b"1e308\r", b"Hit any key to return to system", b"k"),
)


def read_until(fd, output, text, seconds=5):
    deadline = time.monotonic() + seconds
    while text not in output:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise SystemExit("%r not shown within %d s" % (text, seconds))
        output += os.read(fd, 4096)
        if b"\x1b[6n" in output:
            output = output.replace(b"\x1b[6n", b"")
            os.write(fd, b"\x1b[5;1R")
    return output


def voluntary_switches(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    raise SystemExit("no context switch count for %d" % pid)


def measure(program, reach, shown, key, seconds):
    pid, fd = start_on_pty(program)
    output = read_until(fd, b"", b"Input x?")
    if reach:
        os.write(fd, reach)
        output = read_until(fd, output, shown)
    time.sleep(0.2)  # past the error wait's pause, which sleeps once
    before = voluntary_switches(pid)
    time.sleep(seconds)
    switches = voluntary_switches(pid) - before
    sent = time.monotonic()
    os.write(fd, key)
    if key == b"0.5\r":
        read_until(fd, output, b"PRESS ANY KEY TO CONTINUE")
        answered = time.monotonic() - sent
        os.write(fd, b"k")
    os.waitpid(pid, 0)
    if key != b"0.5\r":
        answered = time.monotonic() - sent
    os.close(fd)
    return switches, answered


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("programs", nargs="*", default=[PROGRAM])
    arguments = parser.parse_args()
    for program in arguments.programs:
        print(program)
        for name, reach, shown, key in WAITS:
            switches, answered = measure(program, reach, shown, key, arguments.seconds)
            print("  %-10s %6d voluntary context switches in %g s; the key answered in %.2f ms"
                  % (name, switches, arguments.seconds, answered * 1e3))


if __name__ == "__main__":
    main()
