#!/usr/bin/env python3
# The whole redirected run a user sees, `printf '0.5\r' | build/arcsine`, against the least any
# program takes for it: a dynamically linked C program, built here, that reads the same input
# to its end and writes the same bytes. The two run in turn, each from its start to its exit
# with its input from a pipe and its output to /dev/null; printed are the medians of the wall
# time and of the processor time (user + system), and their ratios.
#
#   bench/redirected_run.py [--runs N] [--input TEXT] [PROGRAM]    (default build/arcsine)
import argparse
import os
import statistics
import subprocess
import tempfile
import time

from pty_program import PROGRAM


def c_program_writing(expected, folder):
    """Builds a C program that reads its input to the end and writes the bytes expected."""
    text = "".join(f"\\{byte:03o}" for byte in expected)
    source = os.path.join(folder, "same_bytes.c")
    with open(source, "w") as out:
        out.write(
            "#include <unistd.h>\n"
            f'static const char text[] = "{text}";\n'
            "int main(void) {\n"
            "    char buffer[512];\n"
            "    while (read(0, buffer, sizeof buffer) > 0) {\n"
            "    }\n"
            "    return write(1, text, sizeof text - 1) == sizeof text - 1 ? 0 : 1;\n"
            "}\n")
    binary = os.path.join(folder, "same_bytes")
    subprocess.run(["cc", "-O2", "-o", binary, source], check=True)
    return binary


def run_once(program, data, null):
    """Wall and processor seconds of one run, its input from a pipe already filled."""
    read_end, write_end = os.pipe()
    os.write(write_end, data)
    os.close(write_end)
    actions = [(os.POSIX_SPAWN_DUP2, read_end, 0), (os.POSIX_SPAWN_DUP2, null, 1),
               (os.POSIX_SPAWN_CLOSE, read_end)]
    start = time.perf_counter()
    pid = os.posix_spawn(program, [program], os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    os.close(read_end)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{program} ended with status {status}")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=2000)
    parser.add_argument("--input", default="0.5\r")
    parser.add_argument("program", nargs="?", default=PROGRAM)
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)
    data = arguments.input.encode("latin-1")
    expected = subprocess.run([program], input=data, stdout=subprocess.PIPE,
                              check=True).stdout
    with tempfile.TemporaryDirectory() as folder:
        c_program = c_program_writing(expected, folder)
        written = subprocess.run([c_program], input=data, stdout=subprocess.PIPE).stdout
        if written != expected:
            raise SystemExit("the C program writes other bytes")
        null = os.open(os.devnull, os.O_WRONLY)
        times = {program: [], c_program: []}
        for _ in range(arguments.runs):
            for name in times:
                times[name].append(run_once(name, data, null))
    (ours_wall, ours_cpu), (c_wall, c_cpu) = (
        [statistics.median(column) for column in zip(*runs)] for runs in times.values())
    print(f"{arguments.runs} runs each, in turn, input {arguments.input!r}")
    print(f"wall: program {ours_wall * 1e3:.3f} ms, C program {c_wall * 1e3:.3f} ms, "
          f"ratio {ours_wall / c_wall:.3f}")
    print(f"cpu:  program {ours_cpu * 1e3:.3f} ms, C program {c_cpu * 1e3:.3f} ms, "
          f"ratio {ours_cpu / c_cpu:.3f}")


if __name__ == "__main__":
    main()
