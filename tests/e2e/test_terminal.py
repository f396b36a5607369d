"""The terminal device in a real pseudo-terminal, through terminal_probe:
the grid on the screen, the keys of several terminals, resizing, and the
terminal given back however the program ends."""

import signal
import time
import unittest

import harness
from harness import KEYS, Terminal

CARD = "PROBE 40"


def probe(*args, rows=25, cols=80, **kw):
    return Terminal([harness.program("terminal_probe")] + list(args), rows=rows, cols=cols, **kw)


def keys_logged(t):
    """The key tokens the probe has logged, in order."""
    top, left = t.grid_origin(t.probe_columns)
    rows = [t.line(top + r)[left:left + t.probe_columns] for r in range(6, 23)]
    return "".join(rows).split()


def started(t, columns=40):
    t.probe_columns = columns
    t.wait_for("PROBE %d" % columns)
    # The heading can arrive before the rest of the same frame on a busy
    # machine: read on until the probe waits for a key.
    t.settle(0.2)
    return t


def press(t, data, expected):
    """Sends data and waits until the probe has logged the expected tokens."""
    before = len(keys_logged(t))
    t.send(data)
    t.wait_for(lambda t: len(keys_logged(t)) >= before + len(expected), timeout=3)
    return keys_logged(t)[before:]


class Screen(unittest.TestCase):
    def test_grid_is_centred_and_the_rest_is_black(self):
        for columns, rows, cols in ((40, 30, 60), (80, 31, 101)):
            with probe(str(columns), rows=rows, cols=cols) as t:
                started(t, columns)
                top, left = t.grid_origin(columns)
                self.assertEqual((top, left), ((rows - 25) // 2, (cols - columns) // 2))
                self.assertEqual(t.grid_line(1, columns)[:8], "PROBE %d" % columns)
                self.assertEqual(t.cell(top, left + columns - 1).data, ">")
                self.assertEqual(t.cell(top + 24, left).data, "L")
                self.assertEqual(t.cell(top + 24, left + columns - 1).data, "Z")
                self.assertEqual(t.cell(top, left).attribute, 0x1E)
                # outside the grid, on every side
                for y, x in ((0, 0), (top, left - 1), (top, left + columns),
                             (top + 25, left), (rows - 1, cols - 1)):
                    self.assertEqual(t.cell(y, x).bg, 0, (y, x))
                    self.assertEqual(t.cell(y, x).data, " ", (y, x))

    def test_hebrew_shows_as_hebrew_letters_in_storage_order(self):
        with probe() as t:
            started(t)
            self.assertEqual(t.grid_line(2)[:8], "אבג שלום")
            top, left = t.grid_origin()
            self.assertEqual(t.cell(top + 1, left).attribute, 0x70)
            self.assertEqual(t.grid_line(4)[:6], "╔═╗║╚╝")

    def test_hebrew_shows_even_when_the_locale_is_not_utf8(self):
        with probe(env={"LANG": None, "LC_ALL": "C"}) as t:
            started(t)
            self.assertEqual(t.grid_line(2)[:8], "אבג שלום")

    def test_unknown_terminal_type_ends_with_1_and_a_message(self):
        with probe(term="no-such-terminal") as t:
            self.assertEqual(t.wait_exit(), 1)
            self.assertEqual(t.text().strip(),
                             "kestomar: the terminal type is not known (check TERM)")
            self.assertEqual(t.problems(), [])

    def test_terminals_that_cannot_move_the_cursor_are_refused(self):
        for term in ("dumb",):
            with probe(term=term) as t:
                self.assertEqual(t.wait_exit(), 1, term)
                self.assertIn("kestomar: the terminal cannot move its cursor", t.text(), term)
                self.assertEqual(t.problems(), [])

    def test_colours_and_blink(self):
        # (TERM, the environment, what sets a colour: the PC's own by a
        # number of 256 or by RGB, or the terminal's own sixteen or eight)
        cases = (("xterm-256color", {}, b"\x1b[38;5;"),
                 ("xterm-256color", {"COLORTERM": "truecolor"}, b"\x1b[38;2;"),
                 ("xterm-256color", {"KESTOMAR_COLOURS": "terminal"}, None),
                 ("xterm", {}, None))
        for term, env, form in cases:
            with probe(term=term, env=env) as t:
                started(t)
                top, left = t.grid_origin()
                for fg in range(1, 16):
                    cell = t.cell(top + 2, left + fg)
                    self.assertEqual((cell.data, cell.attribute), ("#", fg), (term, fg))
                    if term == "xterm":
                        self.assertEqual(cell.bold, fg >= 8, fg)
                blink = t.cell(top + 2, left + 19)
                self.assertEqual((blink.data, blink.attribute), ("B", 0x8C), term)
                for bg in range(8):
                    self.assertEqual(t.cell(top + 2, left + 21 + bg).bg, harness._PC_ANSI[bg])
                # text in its own background colour is not there to be copied
                self.assertEqual(t.cell(top + 2, left + 30).data, " ")
                self.assertEqual(t.cell(top + 2, left).data, " ")
                if form is None:
                    self.assertNotIn(b"38;", bytes(t.output), (term, env))
                else:
                    self.assertIn(form, bytes(t.output), (term, env))

    def test_highlights_stay_seen_without_colours(self):
        with probe(term="vt100") as t:
            started(t)
            top, left = t.grid_origin()
            # the colour row: black, then blue, green ... light grey behind "#"
            backgrounds = [t.cell(top + 2, left + 21 + bg) for bg in range(8)]
            self.assertFalse(backgrounds[0].reverse or backgrounds[0].underscore)
            self.assertTrue(backgrounds[7].reverse and not backgrounds[7].underscore)
            for cell in backgrounds[1:7]:
                self.assertTrue(cell.underscore and not cell.reverse, cell)

    def test_only_the_changed_cells_are_sent(self):
        with probe() as t:
            started(t)
            press(t, b"a", ["[97]"])
            t.settle(0.1)
            before = len(t.output)
            press(t, b"b", ["[98]"])
            t.settle(0.1)
            # the key count and one token changed, not the 1000 cells
            self.assertLess(len(t.output) - before, 200, bytes(t.output[before:]))

    def test_cursor_shown_only_while_visible(self):
        with probe(rows=27, cols=44) as t:
            started(t)
            top, left = t.grid_origin()
            self.assertFalse(t.cursor()[2])
            press(t, b"c", ["[99]"])
            t.wait_for(lambda t: t.cursor() == (top + 4, left + 4, True))
            press(t, b"c", ["[99]"])
            t.wait_for(lambda t: not t.cursor()[2])

    def test_bell_rings_the_terminal_bell(self):
        with probe() as t:
            started(t)
            t.settle(0.1)
            before = len(t.output)
            press(t, b"b", ["[98]"])
            t.wait_for(lambda t: b"\x07" in t.output[before:])

    def test_too_small_says_so_and_the_grid_returns_when_it_fits(self):
        with probe(rows=20, cols=30) as t:
            t.probe_columns = 40
            # word-wrapped to the terminal's width
            t.wait_for(lambda t: t.line(0).rstrip() == "Terminal too small: need"
                       and t.line(1).rstrip() == "40x25, have 30x20")
            self.assertNotIn(CARD, t.text())
            t.resize(30, 50)
            t.wait_for(CARD)
            self.assertEqual(t.grid_line(2)[:8], "אבג שלום")
            self.assertNotIn("too small", t.text())
            # the state lives on: a key, a wider mode that no longer fits...
            t.send(b"m")
            t.wait_for("need 80x25, have 50x30")
            t.resize(26, 90)
            t.probe_columns = 80
            t.wait_for("PROBE 80")
            self.assertEqual(keys_logged(t), ["[109]"])
            top, left = t.grid_origin(80)
            self.assertEqual((top, left), (0, 5))
            self.assertEqual(t.cell(top + 24, left + 79).data, "Z")

    def test_keys_typed_while_too_small_are_dropped_with_the_bell(self):
        with probe(rows=25, cols=80) as t:
            started(t)
            t.resize(20, 60)
            t.wait_for("Terminal too small")
            t.settle(0.1)
            before = len(t.output)
            t.send(b"xy")
            t.wait_for(lambda t: b"\x07" in t.output[before:])
            t.resize(25, 80)
            t.wait_for(CARD)
            self.assertEqual(press(t, b"z", ["[122]"]), ["[122]"])
            self.assertNotIn("[120]", keys_logged(t))

    def test_ctrl_l_draws_the_whole_screen_again(self):
        with probe() as t:
            started(t)
            top, left = t.grid_origin()
            # something else scribbled over the terminal
            t.stream.feed(b"\x1b[H\x1b[2Jscribble")
            self.assertNotIn(CARD, t.text())
            t.send(b"\x0c")
            t.wait_for(CARD)
            t.settle(0.1)
            self.assertEqual(t.grid_line(2)[:8], "אבג שלום")
            self.assertNotIn("scribble", t.text())
            self.assertEqual(press(t, b"a", ["[97]"]), ["[97]"])

    def test_stopped_and_continued_it_takes_the_terminal_again(self):
        for stop in (signal.SIGTSTP, signal.SIGSTOP):
            with probe() as t:
                started(t)
                before = len(t.output)
                t.signal(stop)
                if stop == signal.SIGTSTP:
                    # The terminal given back first (the normal screen, the
                    # cursor). A session leader's group is orphaned, so the
                    # stop itself does not happen here and it goes on at once.
                    t.wait_for(lambda t: b"\x1b[?1049l" in t.output[before:])
                time.sleep(0.2)
                t.pump(0.1)
                t.stream.feed(b"\x1b[H\x1b[2J$ ")
                t.signal(signal.SIGCONT)
                t.wait_for(CARD)
                t.settle(0.1)
                self.assertTrue(t.screen.in_alternate, stop)
                self.assertEqual(t.grid_line(2)[:8], "אבג שלום")
                self.assertEqual(press(t, b"a", ["[97]"]), ["[97]"], stop)

    def test_resize_storm_is_survived_and_the_screen_is_right(self):
        with probe(rows=30, cols=60) as t:
            started(t)
            deadline = time.monotonic() + 1.0
            n = 0
            while time.monotonic() < deadline and n < 400:
                rows, cols = (20 + n % 17, 30 + n % 53)
                t.resize(rows, cols)
                n += 1
                if n % 20 == 0:
                    t.pump(0)
            self.assertGreaterEqual(n, 200)
            t.resize(28, 70)
            t.wait_for(lambda t: t.grid_line(1).startswith(CARD), timeout=5)
            t.settle(0.3)
            top, left = t.grid_origin()
            self.assertEqual(t.grid_line(2)[:8], "אבג שלום")
            self.assertEqual(t.cell(top + 24, left + 39).data, "Z")
            self.assertEqual(t.line(0).strip(), "")
            self.assertEqual(press(t, b"x", ["[120]"]), ["[120]"])


class Keys(unittest.TestCase):
    # (what, bytes sent, tokens logged)
    CASES = [
        ("F1 xterm", KEYS["F1"], ["[0", "59]"]),
        ("F10 xterm", KEYS["F10"], ["[0", "68]"]),
        ("F1 rxvt", b"\x1b[11~", ["[0", "59]"]),
        ("F1 Linux console", b"\x1b[[A", ["[0", "59]"]),
        ("Up normal", KEYS["Up"], ["[0", "72]"]),
        ("Down application", b"\x1bOB", ["[0", "80]"]),
        ("Left", KEYS["Left"], ["[0", "75]"]),
        ("Right with Ctrl", b"\x1b[1;5C", ["[0", "77]"]),
        ("PgDn", KEYS["PgDn"], ["[0", "81]"]),
        ("Alt+3 is F3", b"\x1b3", ["[0", "61]"]),
        ("Alt+0 is F10", b"\x1b0", ["[0", "68]"]),
        ("Hebrew tav", "ת", ["[154]"]),
        ("Enter", b"\r", ["[13]"]),
        ("Backspace", b"\x7f", ["[8]"]),
        ("unknown sequence dropped", b"\x1b[99~z", ["[122]"]),
    ]

    def test_keys_of_several_terminals(self):
        with probe() as t:
            started(t)
            for what, data, tokens in self.CASES:
                self.assertEqual(press(t, data, tokens), tokens, what)

    def test_lone_esc_is_the_esc_key(self):
        with probe() as t:
            started(t)
            t.send(b"\x1b")
            t.wait_for(lambda t: "[27]" in keys_logged(t), timeout=2)
            self.assertEqual(press(t, b"[A", ["[91]", "[65]"]), ["[91]", "[65]"])

    def test_keys_typed_during_a_sleep_are_kept(self):
        with probe() as t:
            started(t)
            t.send(b"s")
            time.sleep(0.3)
            t.send(b"xy")
            t.wait_for(lambda t: "[slept]" in keys_logged(t), timeout=6)
            t.wait_for(lambda t: keys_logged(t)[-3:] == ["[slept]", "[120]", "[121]"])


class Endings(unittest.TestCase):
    def assertRestored(self, t):
        self.assertEqual(t.problems(), [])

    def test_break_key_ends_with_255_and_the_terminal_back(self):
        with probe() as t:
            started(t)
            t.send(KEYS["CtrlC"])
            self.assertEqual(t.wait_exit(), 255)
            self.assertRestored(t)
            self.assertEqual(t.line(0).rstrip(), "^C")
            self.assertNotIn(CARD, t.text())

    def test_break_key_during_a_sleep_ends_it_at_once(self):
        with probe() as t:
            started(t)
            t.send(b"s")
            t.wait_for(lambda t: "[115]" in keys_logged(t))
            began = time.monotonic()
            t.send(KEYS["CtrlC"])
            self.assertEqual(t.wait_exit(), 255)
            self.assertLess(time.monotonic() - began, 1.5)
            self.assertRestored(t)

    def test_quit_key_ends_with_0_and_its_text(self):
        with probe() as t:
            started(t)
            t.send(b"q")
            self.assertEqual(t.wait_exit(), 0)
            self.assertRestored(t)
            self.assertEqual(t.line(0).rstrip(), "probe done")

    def test_every_term_ends_with_the_cursor_shown_and_the_text_below_the_screen(self):
        # With an alternate screen the shell's own comes back and the text
        # goes on it; without one the last screen stays, and the text must
        # start below it, not on its last row. vt100's terminfo cannot show
        # the cursor, though the device's own writes hid it.
        cases = (("xterm-256color", True), ("vt100", False), ("vt220", False),
                 ("linux", False))
        for term, alternate in cases:
            with self.subTest(term=term):
                with probe(term=term) as t:
                    started(t)
                    t.send(b"q")
                    self.assertEqual(t.wait_exit(), 0)
                    self.assertFalse(t.screen.cursor.hidden, t.dump())
                    self.assertRestored(t)
                    lines = t.screen.display
                    done = [y for y, line in enumerate(lines) if line.rstrip() == "probe done"]
                    self.assertEqual(len(done), 1, t.dump())
                    if alternate:
                        self.assertEqual(done[0], 0, t.dump())
                    else:
                        # Below the card's last row, 20 rows under its keys
                        # line (ncurses itself blanks that last row on
                        # leaving on some terminals, linux among them).
                        keys = [y for y, line in enumerate(lines) if "keys:" in line]
                        self.assertEqual(len(keys), 1, t.dump())
                        self.assertGreater(done[0], keys[0] + 19, t.dump())

    def test_sigterm_and_sighup_give_the_terminal_back(self):
        for sig in (signal.SIGTERM, signal.SIGHUP):
            for sleeping in (False, True):
                with probe() as t:
                    started(t)
                    if sleeping:
                        press(t, b"s", ["[115]"])
                    t.signal(sig)
                    self.assertEqual(t.wait_exit(timeout=2), 128 + sig, (sig, sleeping))
                    self.assertRestored(t)

    def test_crash_gives_the_terminal_back_and_still_crashes(self):
        for sig in (signal.SIGSEGV, signal.SIGABRT):
            with probe() as t:
                started(t)
                t.signal(sig)
                self.assertEqual(t.wait_exit(), -sig)
                self.assertFalse(t.screen.in_alternate)
                self.assertFalse(t.screen.cursor.hidden)
                self.assertIn(b"\x1b[8h", t.output[t.output.rfind(b"\x1b[8l"):])
                mode = t.mode()
                self.assertEqual(mode[3], t.initial_mode[3])

    def test_terminal_going_away_ends_it_within_a_second_without_spinning(self):
        for sleeping in (False, True):
            with probe() as t:
                started(t)
                if sleeping:
                    press(t, b"s", ["[115]"])
                began = time.monotonic()
                t.hang_up()
                code = t.wait_exit(timeout=3)
                self.assertLess(time.monotonic() - began, 1.0)
                self.assertEqual(code, 128 + signal.SIGHUP)
                self.assertLess(t.cpu_seconds(), 0.5)

    def test_waiting_costs_no_processor_time(self):
        with probe() as t:
            started(t)
            press(t, b"s", ["[115]"])  # a 3 s sleep, then a wait for a key
            time.sleep(4)
            t.send(b"q")
            self.assertEqual(t.wait_exit(), 0)
            self.assertLess(t.cpu_seconds(), 0.5)


if __name__ == "__main__":
    harness.main()
