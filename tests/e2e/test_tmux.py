"""The game inside tmux, as many play it: every TERM a user sets there
draws the menu clean (tmux repeats no character beyond ASCII), and Ctrl-Z
in a real shell stops the game and fg brings it back, drawn whole."""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

import harness

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "data")


class Tmux(unittest.TestCase):
    def setUp(self):
        self.tmux = shutil.which("tmux")
        if self.tmux is None:
            if harness.required():
                raise AssertionError("tmux is not installed (scripts/install-packages.sh test)")
            raise unittest.SkipTest("tmux is not installed")
        self.sockets = tempfile.mkdtemp(prefix="kestomar-tmux-")
        self.addCleanup(shutil.rmtree, self.sockets, True)
        self.server = "kestomar"
        self.game = harness.program("kestomar")
        # The game's screen log (KESTOMAR_SCREEN_LOG), read to know where it stands.
        self.log = os.path.join(self.sockets, "screens.jsonl")

    def new_server(self, name, command):
        """A tmux server of its own (one of 80 x 25) running command."""
        self.server = name
        self.addCleanup(self.end_server, name)
        self.run_tmux("new-session", "-d", "-s", "k", "-x", "80", "-y", "25", command)

    def end_server(self, name):
        self.server = name
        self.run_tmux("kill-server", check=False)

    def run_tmux(self, *args, check=True):
        env = dict(os.environ, TMUX_TMPDIR=self.sockets)
        env.pop("TMUX", None)
        return subprocess.run([self.tmux, "-f", "/dev/null", "-L", self.server] + list(args),
                              env=env, check=check,
                              capture_output=True, text=True)

    def screen(self):
        return self.run_tmux("capture-pane", "-p", "-t", "k").stdout.split("\n")

    def wait_for(self, condition, timeout=15.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition(self.screen()):
                return
            time.sleep(0.1)
        self.fail("timed out; the pane shows:\n" + "\n".join(self.screen()))

    def keys(self, *keys):
        self.sent = len(self.described())
        self.run_tmux("send-keys", "-t", "k", *keys)

    def described(self):
        """The game's screen log so far, as dicts."""
        try:
            with open(self.log, "rb") as f:
                return [json.loads(line) for line in f.read().splitlines(True)
                        if line.endswith(b"\n")]
        except OSError:
            return []

    def wait_screen(self, screen, waiting="key", **fields):
        """Waits until the game, having described something since the last
        keys, waits on screen; then until tmux's pane has stopped changing."""
        def ready(_):
            log = self.described()
            return (len(log) > self.sent and log[-1]["screen"] == screen
                    and log[-1]["waiting"] == waiting
                    and all(log[-1].get(k) == v for k, v in fields.items()))
        self.wait_for(ready)
        last = {"pane": None}

        def unchanged(pane):
            same = pane == last["pane"]
            last["pane"] = pane
            return same
        self.wait_for(unchanged)

    def to_the_menu(self):
        # A key cuts the intro's last wait short, a key leaves the instructions.
        self.wait_screen("intro", "timed", waitMs=50)
        self.keys(" ")
        self.wait_screen("instructions")
        self.keys(" ")
        self.wait_screen("menu")

    def test_the_menu_is_drawn_clean_under_every_term_set_inside_tmux(self):
        for term in ("tmux-256color", "xterm-256color", "screen", "linux", "vt100"):
            with self.subTest(term=term):
                if os.path.exists(self.log):
                    os.unlink(self.log)
                self.sent = 0
                self.new_server(term, "cd %s && TERM=%s KESTOMAR_SOUND=off KESTOMAR_SCREEN_LOG=%s"
                                " %s; sleep 30" % (DATA, term, self.log, self.game))
                self.to_the_menu()
                shown = self.screen()
                # Nothing of the intro's and title's frames is left over.
                self.assertFalse([line for line in shown if any(c in line for c in "╔═╗║╚╝")],
                                 "\n".join(shown))
                self.assertIn("=" * 40, shown[1])  # the menu's rule under its heading

    def test_ctrl_z_stops_the_game_and_fg_brings_it_back_drawn_whole(self):
        self.new_server("shell", "cd %s && PS1='$ ' bash --norc --noprofile -i" % DATA)
        self.wait_for(lambda s: any(line.startswith("$") for line in s))
        self.sent = 0
        self.keys("TERM=tmux-256color KESTOMAR_SOUND=off KESTOMAR_SCREEN_LOG=%s %s"
                  % (self.log, self.game), "Enter")
        self.to_the_menu()
        menu = self.screen()
        self.keys("C-z")
        self.wait_for(lambda s: any("Stopped" in line for line in s))
        self.keys("fg", "Enter")
        # Back, the menu is drawn whole again.
        self.wait_for(lambda s: s == menu)
        self.keys("Down")
        self.wait_screen("menu", chosen=1)
        self.keys("Escape")
        self.wait_for(lambda s: s and any(line.startswith("$") for line in s[-3:] + s))
        self.keys("echo status=$?", "Enter")
        self.wait_for(lambda s: any("status=0" in line for line in s))


if __name__ == "__main__":
    harness.main()
