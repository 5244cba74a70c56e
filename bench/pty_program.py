# The program started on a pseudo-terminal as a shell starts it, for the timing scripts.
import os
import pty
import signal

PROGRAM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "arcsine")


def start_on_pty(program=PROGRAM):
    """Returns the child's pid and the terminal's master side."""
    pid, fd = pty.fork()
    if pid == 0:
        for number in (signal.SIGINT, signal.SIGQUIT, signal.SIGPIPE, signal.SIGHUP):
            signal.signal(number, signal.SIG_DFL)
        os.environ.update(TERM="xterm", LANG="C.UTF-8")
        os.execv(program, [program])
    return pid, fd
