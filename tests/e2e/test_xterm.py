"""The terminal device in a real xterm on a virtual X display: xterm moves
its cursor when it grows back after shrinking, so a redraw that trusted the
old cursor place left the top row blank until Ctrl-L. The screen is read
back through xterm's own print action (bound to F12, printed to a file)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import harness

CARD_TOP = "PROBE 80"


def needed(tool):
    path = shutil.which(tool)
    if path is None:
        if harness.required():
            raise AssertionError("%s is not installed (scripts/install-packages.sh test)" % tool)
        raise unittest.SkipTest("%s is not installed" % tool)
    return path


class Xterm(unittest.TestCase):
    def setUp(self):
        xvfb, xterm, self.xdotool = needed("Xvfb"), needed("xterm"), needed("xdotool")
        self.work = tempfile.mkdtemp(prefix="kestomar-xterm-")
        self.addCleanup(shutil.rmtree, self.work, True)
        # Xvfb picks a free display and writes its number to the pipe.
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0",
                                        "1024x768x24", "-nolisten", "tcp"],
                                       pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        self.addCleanup(harness.stop_process, self.server)
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            display = answer.readline().strip()
        self.assertTrue(display, "Xvfb gave no display")
        self.env = dict(os.environ, DISPLAY=":" + display)
        self.printed = os.path.join(self.work, "screen.txt")
        # Each print replaces the file whole, once it is written.
        printer = "cat > %s.part && mv %s.part %s" % ((self.printed,) * 3)
        self.xterm = subprocess.Popen(
            [xterm, "-geometry", "80x25", "-xrm", "XTerm*printerCommand: " + printer,
             "-xrm", "XTerm*printAttributes: 0",
             "-xrm", "XTerm*VT100.translations: #override <Key>F12: print()",
             "-e", "env", "TERM=xterm-256color", "KESTOMAR_SOUND=off",
             harness.program("terminal_probe"), "80"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(harness.stop_process, self.xterm)
        self.window = self.wait_for_window()

    def tool(self, *args):
        return subprocess.run([self.xdotool] + list(args), env=self.env, capture_output=True,
                              text=True)

    def wait_for_window(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            found = self.tool("search", "--pid", str(self.xterm.pid)).stdout.split()
            if found:
                self.tool("windowfocus", "--sync", found[0])
                return found[0]
            time.sleep(0.1)
        self.fail("xterm opened no window")

    def screen(self):
        """xterm's screen as text, printed by its own print action."""
        if os.path.exists(self.printed):
            os.remove(self.printed)
        self.tool("key", "F12")
        deadline = time.monotonic() + 10
        while not os.path.exists(self.printed):
            self.assertLess(time.monotonic(), deadline, "xterm printed nothing")
            time.sleep(0.05)
        with open(self.printed, encoding="utf-8", errors="replace") as f:
            return f.read().split("\n")

    def wait_for(self, condition, what, timeout=20.0):
        deadline = time.monotonic() + timeout
        while True:
            shown = self.screen()
            if condition(shown):
                return shown
            if time.monotonic() > deadline:
                self.fail("timed out waiting for %s; xterm shows:\n%s" % (what, "\n".join(shown)))
            time.sleep(0.1)

    def resize(self, columns, lines):
        self.tool("windowsize", "--usehints", self.window, str(columns), str(lines))

    def test_every_row_is_back_after_too_small_without_ctrl_l(self):
        card = self.wait_for(lambda s: s[0].startswith(CARD_TOP), "the test card")
        for columns, lines in ((60, 20), (80, 20), (79, 25)):
            with self.subTest(size="%dx%d" % (columns, lines)):
                self.resize(columns, lines)
                self.wait_for(lambda s: any("too small" in line for line in s), "too small")
                self.resize(80, 25)
                # The whole card again, its top row included, unprompted.
                shown = self.wait_for(lambda s: "too small" not in "".join(s) and
                                      s[1:25] == card[1:25], "the card's rows")
                self.assertEqual(shown[0], card[0])


if __name__ == "__main__":
    # Run once: a resize that comes out wrong now and then is a fault too.
    unittest.main(argv=[sys.argv[0]] + [a for a in sys.argv[1:] if a.startswith("-")])
