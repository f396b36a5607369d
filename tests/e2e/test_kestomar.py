"""The real game in a pseudo-terminal: its command line without a terminal,
and the terminal given back however a run ends (the goodbye screen, the
break key, SIGTERM, SIGHUP, a terminal that goes away)."""

import os
import signal
import subprocess
import time
import unittest

import harness
from harness import Terminal

USAGE = "use : kestomar [-Ddirname] [-E (for eclipsemode)]"
NO_TERMINAL = "kestomar: needs a terminal on standard input and output\n"
# The goodbye screen's two lines, as they stand on the screen.
GOODBYE_TITLE = '             י נ ו ל ר מ ת'
GOODBYE_FAREWELL = '             תוארתהלו םולש'
# The fixture passage: one board line of two words, each with an empty group.
PASSAGE = b"test passage\r\n[]\x81\x80 []\x82\x83\r\n^^^\r\n"


def kestomar():
    return harness.program("kestomar")


class WithoutTerminal(unittest.TestCase):
    def run_plain(self, args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE):
        return subprocess.run([kestomar()] + args, stdin=stdin, stdout=stdout,
                              stderr=subprocess.PIPE, timeout=10)

    def test_argument_errors_need_no_terminal(self):
        for args, shown in ((["-X"], "parameter not legal"),
                            (["-A"], "parameter not legal"),
                            (["/"], "parameter not legal"),
                            (["-H", "-X"], USAGE + "parameter not legal")):
            done = self.run_plain(args)
            self.assertEqual(done.returncode, 0, args)
            self.assertEqual(done.stdout.decode(), shown, args)
            self.assertEqual(done.stderr, b"", args)

    def test_without_a_terminal_it_says_so_and_ends_with_1(self):
        master, slave = os.openpty()
        try:
            for what, stdin, stdout in (("stdin and stdout pipes", subprocess.DEVNULL, subprocess.PIPE),
                                        ("stdin not a terminal", subprocess.DEVNULL, slave),
                                        ("stdout not a terminal", slave, subprocess.PIPE)):
                done = self.run_plain([], stdin=stdin, stdout=stdout)
                self.assertEqual(done.returncode, 1, what)
                self.assertEqual(done.stderr.decode(), NO_TERMINAL, what)
                if stdout is subprocess.PIPE:
                    self.assertEqual(done.stdout, b"", what)
        finally:
            os.close(master)
            os.close(slave)


class InTheTerminal(unittest.TestCase):
    """Scenes of play on a fixture: one passage and six one-line screen files
    whose texts tell the screens apart."""

    def setUp(self):
        self.fixtures = harness.Fixtures()
        self.fixtures.write("TEXT/one.txt", PASSAGE)
        for n in range(1, 7):
            self.fixtures.write("scr%d" % n, b"SCREEN%d\r\n" % n)

    def tearDown(self):
        self.fixtures.remove()

    def game(self, rows=25, cols=80, args=()):
        return Terminal([kestomar()] + list(args), rows=rows, cols=cols, cwd=self.fixtures.path)

    def in_wait(self, t):
        t.wait_screen("intro", "timed", waitMs=50, timeout=20)
        self.assertIn("SCREEN3", t.text())

    def at_menu(self, t):
        harness.to_menu(t)
        self.assertIn("test passage", t.grid_line(3))

    def in_game(self, t):
        harness.to_name(t)  # one player
        t.send(b"dan\r")
        t.wait_screen("guessLine", chosen=1)
        self.assertTrue(t.grid_line(3).rstrip().endswith("xx xx"), t.dump())

    def test_esc_at_the_menu_leaves_the_goodbye_lines_in_the_shell(self):
        with self.game() as t:
            self.at_menu(t)
            t.key("Esc")
            self.assertEqual(t.wait_exit(), 0)
            self.assertEqual(t.problems(), [])
            self.assertEqual(t.line(0).rstrip(), GOODBYE_TITLE)
            self.assertEqual(t.line(1).rstrip(), "")
            self.assertEqual(t.line(2).rstrip(), GOODBYE_FAREWELL)
            self.assertEqual(t.cell(0, 13).attribute, 0x8C)
            self.assertEqual(t.cell(2, 13).attribute, 0x0D)
            # The lines are written while the terminal still shows text as
            # stored (explicit mode), and its own mode comes back after them.
            out = bytes(t.output)
            farewell = GOODBYE_FAREWELL.strip().encode()
            at = out.rfind(farewell)
            explicit = out.rfind(b"\x1b[8l", 0, at)
            self.assertGreaterEqual(explicit, 0)
            self.assertEqual(out.find(b"\x1b[8h", explicit, at), -1)
            self.assertGreater(out.find(b"\x1b[8h\x1b[0 k", at), at)

    def test_after_the_usage_line_the_goodbye_starts_on_a_line_of_its_own(self):
        with self.game(args=["-H"]) as t:
            self.at_menu(t)
            t.key("Esc")
            self.assertEqual(t.wait_exit(), 0)
            self.assertEqual(t.problems(), [])
            self.assertEqual(t.line(0).rstrip(), USAGE)
            self.assertEqual(t.line(1).rstrip(), GOODBYE_TITLE)
            self.assertEqual(t.line(3).rstrip(), GOODBYE_FAREWELL)

    def test_every_ending_gives_the_terminal_back(self):
        endings = (("break key", lambda t: t.send(harness.KEYS["CtrlC"]), 255),
                   ("SIGTERM", lambda t: t.signal(signal.SIGTERM), 128 + signal.SIGTERM),
                   ("SIGHUP", lambda t: t.signal(signal.SIGHUP), 128 + signal.SIGHUP))
        places = (("during a wait", self.in_wait), ("at the menu", self.at_menu),
                  ("during a game", self.in_game))
        for place, reach in places:
            for ending, end, code in endings:
                with self.subTest(place=place, ending=ending), self.game() as t:
                    reach(t)
                    end(t)
                    self.assertEqual(t.wait_exit(timeout=3), code)
                    self.assertEqual(t.problems(), [])
                    self.assertEqual(t.line(0).rstrip(), "^C" if code == 255 else "")

    def test_terminal_going_away_during_a_game_ends_it_within_a_second(self):
        with self.game() as t:
            self.in_game(t)
            began = time.monotonic()
            t.hang_up()
            self.assertEqual(t.wait_exit(timeout=3), 128 + signal.SIGHUP)
            self.assertLess(time.monotonic() - began, 1.0)
            self.assertLess(t.cpu_seconds(), 1.0)

    def test_resize_storm_during_a_game_leaves_the_game_screen_right(self):
        with self.game(rows=30, cols=90) as t:
            self.in_game(t)
            n = 0
            deadline = time.monotonic() + 1.0
            while time.monotonic() < deadline and n < 300:
                t.resize(22 + n % 13, 30 + n % 61)
                n += 1
                if n % 25 == 0:
                    t.pump(0)
            t.resize(27, 60)
            t.wait_for(lambda t: t.grid_line(3).rstrip().endswith("xx xx"), timeout=5)
            t.settle(0.3)
            self.assertIn("test passage", t.grid_line(1))
            self.assertEqual(t.grid_line(2), "=" * 40)
            self.assertNotIn("too small", t.text())
            # and it still plays: the break key ends it as ever
            t.send(harness.KEYS["CtrlC"])
            self.assertEqual(t.wait_exit(), 255)
            self.assertEqual(t.problems(), [])


if __name__ == "__main__":
    harness.main()
