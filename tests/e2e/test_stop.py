"""The terminal device stopped and continued as a shell's job: run in a
process group of its own in the foreground of the terminal, with a parent
that waits for it, so that SIGTSTP really stops it (in a group the
session leader heads alone, the kernel drops a stop). And the colour
variables that choose direct colour."""

import os
import signal
import sys
import tempfile
import unittest

import harness
from harness import Terminal

CARD = "PROBE 40"
NORMAL_SCREEN = b"\x1b[?1049l"  # the terminal given back: the normal screen

# The job's parent, as a shell with job control is: the program in a group
# of its own, made the terminal's foreground, its id written to a file; the
# parent waits through its stops and ends with its exit code.
JOB = r"""
import os, signal, sys
pid_file, argv = sys.argv[1], sys.argv[2:]
child = os.fork()
if child == 0:
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    os.setpgid(0, 0)
    os.tcsetpgrp(0, os.getpid())
    for sig in (signal.SIGTTOU, signal.SIGPIPE, signal.SIGINT):
        signal.signal(sig, signal.SIG_DFL)
    os.execv(argv[0], argv)
with open(pid_file + ".part", "w") as f:
    f.write(str(child))
os.rename(pid_file + ".part", pid_file)
while True:
    _, status = os.waitpid(child, os.WUNTRACED | os.WCONTINUED)
    if os.WIFEXITED(status) or os.WIFSIGNALED(status):
        sys.exit(os.waitstatus_to_exitcode(status) & 0xFF)
"""


def state(pid):
    """The process's state letter from /proc: 'T' while stopped."""
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def keys_logged(t):
    top, left = t.grid_origin(40)
    rows = [t.line(top + r)[left:left + 40] for r in range(6, 23)]
    return "".join(rows).split()


class StoppedAsAJob(unittest.TestCase):
    def run_as_job(self):
        folder = tempfile.TemporaryDirectory(prefix="kestomar-stop-")
        self.addCleanup(folder.cleanup)
        pid_file = os.path.join(folder.name, "pid")
        t = Terminal([sys.executable, "-c", JOB, pid_file, harness.program("terminal_probe")])
        t.wait_for(lambda t: os.path.exists(pid_file))
        with open(pid_file) as f:
            t.probe_pid = int(f.read())
        t.wait_for(CARD)
        t.settle(0.2)
        return t

    def stop_and_continue(self, t, stop, what):
        """Stops the probe by stop(), checks that it gave the terminal back
        once and is stopped, continues it and checks it is drawn and takes
        keys again."""
        before = t.output.count(NORMAL_SCREEN)
        stop()
        t.wait_for(lambda t: t.output.count(NORMAL_SCREEN) > before, timeout=3)
        t.wait_for(lambda t: state(t.probe_pid) == "T", timeout=3)
        t.pump(0.1)
        self.assertEqual(t.output.count(NORMAL_SCREEN), before + 1, what)
        # the shell's prompt on the normal screen while the job is stopped
        t.stream.feed(b"\x1b[H\x1b[2J$ ")
        os.kill(t.probe_pid, signal.SIGCONT)
        t.wait_for(CARD)
        t.settle(0.2)
        self.assertTrue(t.screen.in_alternate, what)
        logged = len(keys_logged(t))
        t.send(b"a")
        t.wait_for(lambda t: len(keys_logged(t)) > logged, timeout=3)
        self.assertEqual(keys_logged(t)[logged:], ["[97]"], what)
        # Going on, it neither stops again nor hands the terminal back again.
        t.settle(0.3)
        self.assertNotEqual(state(t.probe_pid), "T", what)
        self.assertEqual(t.output.count(NORMAL_SCREEN), before + 1, what)

    def test_a_stop_stops_it_once_and_its_own_stop_handler_is_back_after_it(self):
        with self.run_as_job() as t:
            # anyone's SIGTSTP, the program's own Ctrl-Z, then SIGTSTP again:
            # the last is still caught, the terminal given back first
            self.stop_and_continue(t, lambda: os.kill(t.probe_pid, signal.SIGTSTP), "SIGTSTP")
            self.stop_and_continue(t, lambda: t.send(b"\x1a"), "Ctrl-Z")
            self.stop_and_continue(t, lambda: os.kill(t.probe_pid, signal.SIGTSTP), "SIGTSTP again")
            t.send(b"q")
            self.assertEqual(t.wait_exit(), 0)
            self.assertTrue(t.restored(), t.problems())


class DirectColour(unittest.TestCase):
    def test_colorterm_names_of_direct_colour(self):
        # (COLORTERM, what sets a colour: RGB, or a number of 256)
        cases = (("truecolor", b"\x1b[38;2;"), ("24bit", b"\x1b[38;2;"),
                 ("", b"\x1b[38;5;"), ("yes", b"\x1b[38;5;"), ("24-bit", b"\x1b[38;5;"))
        for value, form in cases:
            with Terminal([harness.program("terminal_probe")], env={"COLORTERM": value}) as t:
                t.wait_for(CARD)
                t.settle(0.2)
                self.assertIn(form, bytes(t.output), value)
                other = b"\x1b[38;5;" if form == b"\x1b[38;2;" else b"\x1b[38;2;"
                self.assertNotIn(other, bytes(t.output), value)


if __name__ == "__main__":
    harness.main()
