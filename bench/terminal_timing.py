#!/usr/bin/env python3
# Two times of build/arcsine on a pseudo-terminal, 20 runs each: from the start to the prompt,
# on a terminal that answers the cursor position query and on one that never does; and from a
# SIGTERM sent in the entry to the end of the process.
import os
import select
import signal
import statistics
import time

from pty_program import start_on_pty

RUNS = 20


def one_run(reply):
    pid, fd = start_on_pty()
    started, output, replied = time.monotonic(), b"", False
    while b"Input x?" not in output:
        if not select.select([fd], [], [], 5)[0]:
            raise SystemExit("no prompt within 5 s")
        output += os.read(fd, 4096)
        if b"\x1b[6n" in output and not replied:
            replied = True
            if reply:
                os.write(fd, reply)
    prompt = time.monotonic() - started
    sent = time.monotonic()
    os.kill(pid, signal.SIGTERM)
    os.waitpid(pid, 0)
    ended = time.monotonic() - sent
    os.close(fd)
    return prompt, ended


def milliseconds(values):
    return "median %.2f ms, at most %.2f ms" % (statistics.median(values) * 1e3, max(values) * 1e3)


for name, reply in (("answering terminal", b"\x1b[5;1R"), ("silent terminal", b"")):
    runs = [one_run(reply) for _ in range(RUNS)]
    print("%-18s start to prompt: %s" % (name, milliseconds([r[0] for r in runs])))
    print("%-18s SIGTERM to end:  %s" % (name, milliseconds([r[1] for r in runs])))
