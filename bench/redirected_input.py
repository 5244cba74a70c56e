#!/usr/bin/env python3
# How fast a redirected run takes its input, and how often it writes. For each program named on
# the command line (default build/arcsine), in turn so that two builds can be set side by side:
#   - a regular file of digits without a carriage return, and the same digits through a pipe:
#     the megabytes the dialogue consumed per second of the whole run (what it consumed is
#     what it did not leave to the next reader of the file, or of the pipe);
#   - control bytes that each answer with a bell, from a file and through a pipe: the write
#     calls the run made (counted by strace, which must be installed).
#
#   bench/redirected_input.py [--file-mb N] [--pipe-mb N] [--bells N] [PROGRAM ...]
import argparse
import os
import subprocess
import tempfile
import time

from pty_program import PROGRAM

MEGABYTE = 1000 * 1000


def write_input(folder, name, byte, count):
    path = os.path.join(folder, name)
    with open(path, "wb") as output:
        block = byte * MEGABYTE
        for _ in range(count // MEGABYTE):
            output.write(block)
        output.write(byte * (count % MEGABYTE))
    return path


# The program's run from the file (or through cat), then a count of the bytes it left; the
# command prints that count.
def remainder_command(program, path, through_pipe):
    run = '"$0" > /dev/null; wc -c'
    if through_pipe:
        return ["sh", "-c", 'cat "$1" | { %s; }' % run, program, path]
    return ["sh", "-c", "{ %s; } < \"$1\"" % run, program, path]


def consumed_rate(program, path, through_pipe):
    size = os.path.getsize(path)
    start = time.monotonic()
    left = subprocess.run(remainder_command(program, path, through_pipe), check=True,
                          capture_output=True, text=True).stdout
    seconds = time.monotonic() - start
    consumed = size - int(left)
    return consumed / MEGABYTE, seconds


def write_calls(program, path, through_pipe, folder):
    log = os.path.join(folder, "strace.txt")
    traced = ["strace", "-f", "-c", "-e", "trace=write", "-o", log, program]
    with open(path, "rb") as source:
        if through_pipe:
            cat = subprocess.Popen(["cat"], stdin=source, stdout=subprocess.PIPE)
            subprocess.run(traced, stdin=cat.stdout, stdout=subprocess.DEVNULL, check=True)
            cat.wait()
        else:
            subprocess.run(traced, stdin=source, stdout=subprocess.DEVNULL, check=True)
    with open(log) as summary:
        for line in summary:
            fields = line.split()
            if fields and fields[-1] == "write":
                return int(fields[3])
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--file-mb", type=int, default=50)
    parser.add_argument("--pipe-mb", type=int, default=5)
    parser.add_argument("--bells", type=int, default=100000)
    parser.add_argument("programs", nargs="*", default=[PROGRAM])
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        inputs = {
            "file": write_input(folder, "file.txt", b"1", arguments.file_mb * MEGABYTE),
            "pipe": write_input(folder, "pipe.txt", b"1", arguments.pipe_mb * MEGABYTE),
        }
        bells = write_input(folder, "bells.txt", b"\a", arguments.bells)
        for program in arguments.programs:
            print(program)
            for name, path in inputs.items():
                megabytes, seconds = consumed_rate(program, path, name == "pipe")
                print("  %-4s  %6.1f MB consumed in %7.3f s: %8.2f MB/s"
                      % (name, megabytes, seconds, megabytes / seconds))
            for name in inputs:
                calls = write_calls(program, bells, name == "pipe", folder)
                print("  %-4s  %d bells, %d write calls" % (name, arguments.bells, calls))


if __name__ == "__main__":
    main()
