#!/usr/bin/env python3
# The whole redirected run a user sees, `printf '0.5\r' | build/arcsine`, against the least any
# program takes for it: a dynamically linked C program, built here, that reads the same input
# to its end and writes the same bytes. The programs run in turn, each from its start to its
# exit with its input from a pipe, its output to /dev/null and the caller's environment; printed
# are the medians of the wall time and of the processor time (user + system), and their ratios
# to the C program's. Several programs (two builds) are run in the same turns.
#
#   bench/redirected_run.py [--runs N] [--input TEXT] [PROGRAM ...]    (default build/arcsine)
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
    parser.add_argument("programs", nargs="*", default=[PROGRAM])
    arguments = parser.parse_args()
    programs = [os.path.abspath(program) for program in arguments.programs]
    data = arguments.input.encode("latin-1")
    expected = subprocess.run([programs[0]], input=data, stdout=subprocess.PIPE,
                              check=True).stdout
    with tempfile.TemporaryDirectory() as folder:
        c_program = c_program_writing(expected, folder)
        for program in programs + [c_program]:
            written = subprocess.run([program], input=data, stdout=subprocess.PIPE).stdout
            if written != expected:
                raise SystemExit(f"{program} writes other bytes")
        null = os.open(os.devnull, os.O_WRONLY)
        times = {program: [] for program in programs + [c_program]}
        for _ in range(arguments.runs):
            for program, runs in times.items():
                runs.append(run_once(program, data, null))
    medians = {program: [statistics.median(column) for column in zip(*runs)]
               for program, runs in times.items()}
    c_wall, c_cpu = medians.pop(c_program)
    print(f"{arguments.runs} runs each, in turn, input {arguments.input!r}; "
          f"C program: wall {c_wall * 1e3:.3f} ms, cpu {c_cpu * 1e3:.3f} ms")
    for program, (wall, cpu) in medians.items():
        print(f"{program}: wall {wall * 1e3:.3f} ms, ratio {wall / c_wall:.3f}; "
              f"cpu {cpu * 1e3:.3f} ms, ratio {cpu / c_cpu:.3f}")


if __name__ == "__main__":
    main()
