"""Play the built programs in a real pseudo-terminal and read its screen.

A test starts a program with ``Terminal([...])``: the program gets a fresh
pseudo-terminal of the given size as its controlling terminal, and every
byte it writes goes through ``pyte``, a terminal emulator, so the test sees
the screen a player would see. The harness adds to pyte what the game's
terminal needs: the alternate screen (so the normal screen left behind after
exit can be read), the sixteen colours with blinking, and the repeat
sequence ncurses uses for runs of one character.

    import harness
    with harness.Terminal([harness.program("terminal_probe")]) as t:
        t.wait_for("PROBE 40")
        t.send(harness.KEYS["F1"])
        t.wait_for(lambda t: "[0 59]" in t.text())
        t.send(b"\\x03")
        assert t.wait_exit() == 255
        assert t.restored()

A test of the game waits for the game itself: the program writes a line to
a screen log (KESTOMAR_SCREEN_LOG, set by the harness) each time the screen
it describes changes or it starts to wait there, and
``t.wait_screen("menu")`` returns once the game waits for a key on its menu,
its picture read. So a key is sent only when the game is ready for it, and
no test matches the game's own texts to know where it stands:

    t.wait_screen("intro", "timed", waitMs=50)  # the wait a key cuts short
    t.send(b" ")
    t.wait_screen("instructions")

Every wait has a deadline (``timeout`` seconds) and fails with a dump of the
screen instead of hanging; a program still running when the test leaves the
``with`` block is killed. A test that fails prints the screens of its
terminals and the keys typed into them, with their times; it is not run
again. Rows and columns are 0-based terminal positions;
``grid_origin`` gives where the game's centred grid starts.

Run a test file as ``python3 test_x.py <build directory>``; the directory can
also come from the environment variable KESTOMAR_BINARY_DIR. A program that
is not built there fails every test that starts it. Without pyte a file run
by hand is skipped (exit code 77, which ctest shows as not run); under the
test script (KESTOMAR_E2E_REQUIRED=1) and in CI (CI=true) it fails.
"""

import collections
import fcntl
import json
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest


def required():
    """True where every end-to-end test must run: under the test script,
    which installs what they need, and in CI. A missing piece there is a
    fault of the set-up, not a reason to skip."""
    return os.environ.get("KESTOMAR_E2E_REQUIRED") == "1" or os.environ.get("CI") == "true"


try:
    import pyte
    import pyte.screens
except ImportError:  # pragma: no cover - depends on the machine
    if required():
        print("FAIL: the pyte module is not installed (Debian: python3-pyte)")
        sys.exit(1)
    print("SKIP: the pyte module is not installed (Debian: python3-pyte)")
    sys.exit(77)

# --------------------------------------------------------------- programs


def binary_dir():
    """The build directory given on the command line or in the environment."""
    for arg in sys.argv[1:]:
        if not arg.startswith("-") and os.path.isdir(arg):
            return os.path.abspath(arg)
    return os.path.abspath(os.environ.get("KESTOMAR_BINARY_DIR", "."))


def program(name):
    """The path of a built program: kestomar, terminal_probe, ..."""
    base = binary_dir()
    for sub in ("", "tests/e2e", "tests"):
        path = os.path.join(base, sub, name)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    raise AssertionError("%s is not built in %s: build it, and give the build folder as in"
                         " python3 %s <build folder>" % (name, base, os.path.basename(sys.argv[0])))


def stop_process(process):
    """Ends a program a test started beside the terminal (a display server, a
    terminal emulator): asked first, killed after 10 s."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class _ShowingResult(unittest.TextTestResult):
    """A test result that adds, to a failure or an error, the screen of every
    terminal the test opened and the keys typed into it with their times."""

    def startTest(self, test):
        Terminal.opened.clear()
        super().startTest(test)

    def _with_screens(self, err):
        kind, value, trace = err
        screens = "\n".join("--- terminal %d: %s\n%s" % (n + 1, " ".join(t.argv), t.dump())
                            for n, t in enumerate(Terminal.opened))
        if screens:
            value = kind("%s\n%s" % (value, screens))
        return kind, value, trace

    def addFailure(self, test, err):
        super().addFailure(test, self._with_screens(err))

    def addError(self, test, err):
        super().addError(test, self._with_screens(err))

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, None if err is None else self._with_screens(err))


def main():
    """unittest.main without the build directory in the way. A failure
    fails: these tests wait for the game's own states, so a test that fails
    now and then has found a race, in the program or in the test."""
    options = [a for a in sys.argv[1:] if a.startswith("-")]
    runner = unittest.TextTestRunner(resultclass=_ShowingResult, verbosity=2)
    unittest.main(argv=[sys.argv[0]] + options, testRunner=runner)


class Fixtures:
    """A temporary folder of fixture files (passages, screen files), removed
    on leaving the with block.

        with harness.Fixtures() as f:
            f.write("TEXT/one.txt", b"title\r\n...")
            Terminal([program("kestomar")], cwd=f.path)
    """

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="kestomar-e2e-")

    def write(self, name, data):
        """Writes bytes (a str is written as UTF-8) under the folder."""
        full = os.path.join(self.path, name)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data.encode("utf-8") if isinstance(data, str) else data)
        return full

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.remove()
        return False


def cp862_lines(*lines):
    """Lines given in UTF-8 (Hebrew in storage order) as CP862 with CR LF."""
    return b"".join(line.encode("cp862") + b"\r\n" for line in lines)


def game_folder(passages):
    """Fixtures for a whole game: the six screen files, each saying which it
    is, and the passages given as {name under TEXT/: lines}."""
    folder = Fixtures()
    for n in range(1, 7):
        folder.write("scr%d" % n, cp862_lines("screen %d" % n))
    for name, lines in passages.items():
        folder.write("TEXT/" + name, cp862_lines(*lines))
    return folder


def to_menu(t, timeout=20.0):
    """From the start of the game to its passage menu: a key cuts the
    intro's last wait short (keys typed while its tunes play are dropped), a
    key leaves the instructions."""
    t.wait_screen("intro", "timed", waitMs=50, timeout=timeout)
    t.send(b" ")
    t.wait_screen("instructions", timeout=timeout)
    t.send(b" ")
    t.wait_screen("menu", timeout=timeout)


def to_name(t, mode=b"1", timeout=20.0):
    """From the start to the first player's name: the menu's first passage,
    no preview, the mode's key."""
    to_menu(t, timeout)
    t.send(b"\r")
    t.wait_screen("previewQuestion")
    t.send(b"k")  # no preview
    t.wait_screen("modeChoice")
    t.send(mode)
    t.wait_screen("names", chosen=1)


# --------------------------------------------------------------- keys

#: What an xterm in normal cursor mode sends for the keys the game knows.
KEYS = {
    "Enter": b"\r",
    "Backspace": b"\x7f",
    "Tab": b"\t",
    "Esc": b"\x1b",
    "CtrlC": b"\x03",
    "F1": b"\x1bOP", "F2": b"\x1bOQ", "F3": b"\x1bOR", "F4": b"\x1bOS",
    "F5": b"\x1b[15~", "F6": b"\x1b[17~", "F7": b"\x1b[18~", "F8": b"\x1b[19~",
    "F9": b"\x1b[20~", "F10": b"\x1b[21~", "F11": b"\x1b[23~", "F12": b"\x1b[24~",
    "Up": b"\x1b[A", "Down": b"\x1b[B", "Right": b"\x1b[C", "Left": b"\x1b[D",
    "Home": b"\x1b[H", "End": b"\x1b[F", "PgUp": b"\x1b[5~", "PgDn": b"\x1b[6~",
    "Insert": b"\x1b[2~", "Delete": b"\x1b[3~",
}

#: How long a lone Esc needs before the program takes it for the Esc key
#: (the program waits 50 ms for the rest of a sequence).
ESC_SETTLE = 0.15

# --------------------------------------------------------------- colours

#: ANSI colour numbers to the PC's (and back: the mapping is its own inverse).
_PC_ANSI = (0, 4, 2, 6, 1, 5, 3, 7)


#: The PC's sixteen colours as RGB, by ANSI number (the page paints the same).
VGA = (0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
       0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF)


def xterm256(index):
    """The RGB of xterm's colour 16..255: a 6 x 6 x 6 cube, then 24 greys."""
    if index >= 232:
        level = 8 + 10 * (index - 232)
        return level << 16 | level << 8 | level
    steps = (0, 95, 135, 175, 215, 255)
    n = index - 16
    return steps[n // 36] << 16 | steps[n // 6 % 6] << 8 | steps[n % 6]


def _distance(rgb, other):
    return sum((((rgb >> s) & 255) - ((other >> s) & 255)) ** 2 for s in (16, 8, 0))


#: How far (squared, in RGB) a colour of xterm's 256 may lie from the PC
#: colour it is taken for: a colour the program sends must look like one of
#: the PC's, clearly nearer to it than to any other.
NEAR_ENOUGH = 40 ** 2 * 3


def pc_of_256(index):
    """The ANSI number of the PC colour that xterm's colour index shows, as
    a viewer sees it: the VGA colour nearest to it, if it is near enough;
    else None (a colour the PC does not have)."""
    rgb = xterm256(index)
    nearest = min(range(16), key=lambda ansi: _distance(rgb, VGA[ansi]))
    return nearest if _distance(rgb, VGA[nearest]) <= NEAR_ENOUGH else None


PC_BY_RGB = {rgb: ansi for ansi, rgb in enumerate(VGA)}


def pc_colour(ansi):
    """The PC colour number 0..15 of an ANSI colour number 0..15."""
    return _PC_ANSI[ansi & 7] + (ansi & 8)


class Cell(collections.namedtuple("Cell", pyte.screens.Char._fields + ("blink",))):
    """A screen cell: pyte's fields, fg and bg as ANSI numbers 0..15 (or
    "default"), and blink."""

    __slots__ = ()

    def __new__(cls, data=" ", fg="default", bg="default", bold=False, italics=False,
                underscore=False, strikethrough=False, reverse=False, blink=False):
        return super().__new__(cls, data, fg, bg, bold, italics, underscore, strikethrough,
                               reverse, blink)

    @property
    def attribute(self):
        """The PC attribute byte the cell shows, or None in default colours.
        An eight-colour terminal's bold counts as the bright foreground."""
        if not isinstance(self.fg, int) or not isinstance(self.bg, int):
            return None
        fg = self.fg | (8 if self.bold else 0)
        return pc_colour(fg) | (pc_colour(self.bg & 7) << 4) | (0x80 if self.blink else 0)

    def shows(self, attribute):
        """True when the cell looks as a cell in that PC attribute does: a
        blank shows nothing but its background."""
        if self.attribute is None:
            return False
        if self.data == " " and not self.reverse and not self.underscore:
            return self.attribute & 0x70 == attribute & 0x70
        return self.attribute == attribute


def _as_cell(char):
    if isinstance(char, Cell):
        return char
    return Cell(*char)


class _Screen(pyte.Screen):
    """pyte's screen with the alternate screen, 16 colours and blink."""

    _ALTERNATE = (47, 1047, 1049)

    def __init__(self, columns, lines):
        self.in_alternate = False
        self._normal = None
        self._last = " "
        super().__init__(columns, lines)

    @property
    def default_char(self):
        return Cell(reverse=pyte.modes.DECSCNM in self.mode)

    def reset(self):
        super().reset()
        self.cursor.attrs = self.default_char

    def draw(self, data):
        if data:
            self._last = data[-1]
        super().draw(data)

    def repeat_last(self, count=1, *rest, **kwargs):
        # As tmux: a character beyond ASCII is not repeated.
        if ord(self._last) < 0x80:
            self.draw(self._last * max(count, 1))

    def erase_in_display(self, how=0, *rest, **kwargs):
        # pyte erases only the cells a line already holds; a terminal erases
        # them all, in the current background colour.
        if how == 0:
            interval = range(self.cursor.y + 1, self.lines)
        elif how == 1:
            interval = range(self.cursor.y)
        else:
            interval = range(self.lines)
        blank = self.cursor.attrs._replace(data=" ")
        for y in interval:
            line = self.buffer[y]
            for x in range(self.columns):
                line[x] = blank
        self.dirty.update(interval)
        if how in (0, 1):
            self.erase_in_line(how)

    def set_mode(self, *modes, **kwargs):
        if kwargs.get("private") and any(m in self._ALTERNATE for m in modes):
            if not self.in_alternate:
                self._normal = ({y: dict(line) for y, line in self.buffer.items()},
                                self.cursor.x, self.cursor.y)
                self.in_alternate = True
                self.buffer.clear()
            modes = [m for m in modes if m not in self._ALTERNATE]
            if not modes:
                return
        super().set_mode(*modes, **kwargs)

    def reset_mode(self, *modes, **kwargs):
        if kwargs.get("private") and any(m in self._ALTERNATE for m in modes):
            if self.in_alternate:
                lines, x, y = self._normal
                self.buffer.clear()
                for row, line in lines.items():
                    if row < self.lines:
                        self.buffer[row].update(line)
                self.cursor.x, self.cursor.y = min(x, self.columns - 1), min(y, self.lines - 1)
                self.in_alternate = False
            modes = [m for m in modes if m not in self._ALTERNATE]
            if not modes:
                return
        super().reset_mode(*modes, **kwargs)

    def select_graphic_rendition(self, *attrs, **kwargs):
        a = _as_cell(self.cursor.attrs)
        params = list(attrs) or [0]
        i = 0
        while i < len(params):
            p = params[i]
            if p == 0:
                a = self.default_char
            elif p == 1:
                a = a._replace(bold=True)
            elif p == 22:
                a = a._replace(bold=False)
            elif p in (5, 6):
                a = a._replace(blink=True)
            elif p == 25:
                a = a._replace(blink=False)
            elif p == 7:
                a = a._replace(reverse=True)
            elif p == 27:
                a = a._replace(reverse=False)
            elif p == 4:
                a = a._replace(underscore=True)
            elif p == 24:
                a = a._replace(underscore=False)
            elif 30 <= p <= 37:
                a = a._replace(fg=p - 30)
            elif p == 39:
                a = a._replace(fg="default")
            elif 40 <= p <= 47:
                a = a._replace(bg=p - 40)
            elif p == 49:
                a = a._replace(bg="default")
            elif 90 <= p <= 97:
                a = a._replace(fg=p - 90 + 8)
            elif 100 <= p <= 107:
                a = a._replace(bg=p - 100 + 8)
            elif p in (38, 48) and i + 1 < len(params):
                key = "fg" if p == 38 else "bg"
                if params[i + 1] == 5 and i + 2 < len(params):
                    # a PC colour as its ANSI number; any other stays 256 + n
                    n = params[i + 2]
                    pc = pc_of_256(n) if n >= 16 else None
                    a = a._replace(**{key: 256 + n if pc is None else pc})
                    i += 2
                elif params[i + 1] == 2 and i + 4 < len(params):
                    rgb = params[i + 2] << 16 | params[i + 3] << 8 | params[i + 4]
                    a = a._replace(**{key: PC_BY_RGB.get(rgb, 0x1000000 | rgb)})
                    i += 4
            i += 1
        self.cursor.attrs = a


class _Stream(pyte.ByteStream):
    csi = dict(pyte.ByteStream.csi, b="repeat_last")


# --------------------------------------------------------------- the terminal


class Terminal:
    """A program running in a pseudo-terminal of rows x cols."""

    #: the terminals the running test opened, for the report of a failure
    opened = []

    def __init__(self, argv, rows=25, cols=80, cwd=None, env=None, term="xterm-256color"):
        Terminal.opened.append(self)
        self.argv = list(argv)
        self.rows, self.cols = rows, cols
        self.screen = _Screen(cols, rows)
        self.stream = _Stream(self.screen)
        self.output = bytearray()  # every byte the program wrote, for raw checks
        self.started = time.monotonic()
        self.sent = []  # (seconds since the start, bytes) of every key typed
        self.status = None
        self.rusage = None
        log = tempfile.NamedTemporaryFile(prefix="kestomar-screens-", suffix=".jsonl",
                                          delete=False)
        log.close()
        self.screen_log = log.name
        self._log_read = 0
        self.screens_seen = []  # the screen log's entries so far, as dicts
        self._sent_at_entry = 0

        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.environ.get("HOME", "/tmp"),
            "TERM": term,
            "LANG": "C.UTF-8",
            # the games of the tests play their tunes to no one; the sound
            # scenes give the speaker back by setting this to None
            "KESTOMAR_SOUND": "off",
            # for sanitizer builds: leaks inside libraries are not the program's
            "LSAN_OPTIONS": "suppressions=%s:print_suppressions=0"
                            % os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp"),
            "KESTOMAR_SCREEN_LOG": self.screen_log,
        }
        environment.update(env or {})
        environment = {k: v for k, v in environment.items() if v is not None}

        self.master, self.slave = os.openpty()
        self._set_size(self.slave, rows, cols)
        #: the terminal's mode before the program ran (termios attributes)
        self.initial_mode = termios.tcgetattr(self.slave)
        self.pid = os.fork()
        if self.pid == 0:  # the child: the pty becomes its controlling terminal
            try:
                os.setsid()
                fcntl.ioctl(self.slave, termios.TIOCSCTTY, 0)
                for fd in (0, 1, 2):
                    os.dup2(self.slave, fd)
                os.closerange(3, 1024)
                if cwd:
                    os.chdir(cwd)
                os.execve(argv[0], list(argv), environment)
            except BaseException as e:  # noqa: BLE001 - nothing may escape a child
                os.write(2, ("exec failed: %s\n" % e).encode())
            os._exit(127)
        # The parent keeps the slave open too, so its mode can still be read
        # after the program has ended.

    # -- plumbing

    @staticmethod
    def _set_size(fd, rows, cols):
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))

    def pump(self, timeout=0.05):
        """Reads what the program wrote within timeout seconds; True if any."""
        if self.master is None:
            return False
        got = False
        ready, _, _ = select.select([self.master], [], [], timeout)
        while ready:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                data = b""
            if not data:
                break
            got = True
            self.output += data
            self.stream.feed(data)
            ready, _, _ = select.select([self.master], [], [], 0)
        return got

    def _poll_exit(self):
        if self.status is None:
            pid, status, rusage = os.wait4(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status, self.rusage = status, rusage
        return self.status is not None

    # -- input

    def send(self, data):
        """Types bytes (or a str, sent as UTF-8) into the terminal."""
        if isinstance(data, str):
            data = data.encode("utf-8")
        # What the program described before this key; wait_screen waits for
        # what it describes after.
        self._read_screen_log()
        self._sent_at_entry = len(self.screens_seen)
        self.sent.append((time.monotonic() - self.started, bytes(data)))
        os.write(self.master, data)

    def key(self, name):
        """Presses a key of KEYS; Esc is given time to count as the Esc key."""
        self.send(KEYS[name])
        if name == "Esc":
            time.sleep(ESC_SETTLE)

    # -- the screen

    def line(self, y):
        """Row y of the screen as text."""
        return self.screen.display[y]

    def text(self):
        """The whole screen as one text, rows joined with newlines."""
        return "\n".join(self.screen.display)

    def cell(self, y, x):
        """The cell at row y, column x (a Cell)."""
        return _as_cell(self.screen.buffer[y][x])

    def cursor(self):
        """(row, column, visible) of the terminal's cursor."""
        c = self.screen.cursor
        return c.y, c.x, not c.hidden

    def grid_origin(self, columns=40):
        """Top-left terminal cell of a centred 25-row grid of columns."""
        return (self.screen.lines - 25) // 2, (self.screen.columns - columns) // 2

    def grid_line(self, row, columns=40):
        """Row 1..25 of a centred grid, as text."""
        top, left = self.grid_origin(columns)
        return self.line(top + row - 1)[left:left + columns]

    def dump(self):
        """The screen, then the keys typed into it and when, then the last
        screens the program described."""
        self._read_screen_log()
        screen = "\n".join("%2d|%s|" % (i, l) for i, l in enumerate(self.screen.display))
        keys = " ".join("%.2f:%r" % (at, data) for at, data in self.sent[-40:])
        screens = " ".join("%.2f:%s/%s" % (e["at"], e["screen"], e["waiting"])
                           for e in self.screens_seen[-12:])
        return "%s\nkeys typed (seconds from the start): %s\nscreens: %s\nnow %.2f" % (
            screen, keys, screens, time.monotonic() - self.started)

    # -- the screens the program describes

    def _read_screen_log(self):
        try:
            with open(self.screen_log, "rb") as f:
                f.seek(self._log_read)
                data = f.read()
        except OSError:
            return
        end = data.rfind(b"\n") + 1  # a line is written whole, but read only when ended
        self._log_read += end
        for line in data[:end].splitlines():
            entry = json.loads(line.decode("utf-8", "replace"))
            entry["at"] = time.monotonic() - self.started
            self.screens_seen.append(entry)

    def described(self):
        """The latest screen log entry (a dict: screen, waiting, waitMs,
        chosen, and fileName on a final text), or None before the first."""
        self._read_screen_log()
        return self.screens_seen[-1] if self.screens_seen else None

    def waits_on(self, screen, waiting="key", **fields):
        """True when the program's latest entry is screen, waiting so, with
        the fields given (chosen=2, waitMs=50)."""
        now = self.described()
        return (now is not None and now["screen"] == screen and now["waiting"] == waiting
                and all(now.get(k) == v for k, v in fields.items()))

    def wait_one_of(self, *screens, timeout=10.0):
        """As wait_screen for a key on any of screens; returns the one it is."""
        def ready(t):
            return len(t.screens_seen) > t._sent_at_entry and any(t.waits_on(s) for s in screens)
        self.wait_for(ready, timeout=timeout, what="a key on one of %s" % (screens,))
        while self.pump(0.01):
            pass
        return self.described()["screen"]

    def wait_screen(self, screen, waiting="key", timeout=10.0, **fields):
        """Waits until the program waits on screen (for a key, unless waiting
        says "timed" or "nothing") with the fields given, having described
        something since the last key was sent, then reads its picture to the
        end. So a guess sent on the guess line waits for the next guess line,
        not the one it was typed on."""
        def ready(t):
            return t.waits_on(screen, waiting, **fields) and len(t.screens_seen) > t._sent_at_entry
        self.wait_for(ready, timeout=timeout,
                      what="%s waiting for %s %r" % (screen, waiting, fields))
        while self.pump(0.01):
            pass

    def wait_for(self, condition, timeout=5.0, what=None):
        """Waits until condition holds: a text on the screen, or a function of
        this terminal returning true. Fails with the screen after timeout."""
        check = (lambda t: condition in t.text()) if isinstance(condition, str) else condition
        condition = what or condition
        deadline = time.monotonic() + timeout
        while True:
            self.pump(0.02)
            if check(self):
                return
            if self._poll_exit():
                self.pump(0.1)
                if check(self):
                    return
                raise AssertionError("the program ended (status %r) before %r:\n%s"
                                     % (self.status, condition, self.dump()))
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %r:\n%s" % (condition, self.dump()))

    def settle(self, quiet=0.2, timeout=3.0):
        """Reads until the program has written nothing for quiet seconds."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.pump(quiet):
                return

    # -- the terminal and the process

    def resize(self, rows, cols):
        """Gives the terminal a new size; the kernel sends the program SIGWINCH."""
        self.rows, self.cols = rows, cols
        self.screen.resize(rows, cols)
        self._set_size(self.master, rows, cols)

    def signal(self, sig):
        os.kill(self.pid, sig)

    def hang_up(self):
        """The terminal goes away, as when its window is closed."""
        os.close(self.master)
        self.master = None
        os.close(self.slave)
        self.slave = None

    def wait_exit(self, timeout=5.0):
        """Waits for the program to end and returns its exit code (minus the
        signal number if a signal ended it), the screen read to the end."""
        deadline = time.monotonic() + timeout
        while not self._poll_exit():
            self.pump(0.02)
            if time.monotonic() > deadline:
                raise AssertionError("the program did not end within %.1f s:\n%s"
                                     % (timeout, self.dump()))
        self.settle(0.1)
        return os.waitstatus_to_exitcode(self.status)

    def cpu_seconds(self):
        """Processor time the ended program used, user and system."""
        return self.rusage.ru_utime + self.rusage.ru_stime

    def mode(self):
        """The terminal's termios attributes now."""
        return termios.tcgetattr(self.slave)

    def restored(self):
        """True when the program gave the terminal back: the normal screen,
        the cursor visible, echo and line mode on as before, bidirectional
        reordering switched on again after it was switched off."""
        return not self.problems()

    def problems(self):
        """What is not given back, as a list of short texts."""
        found = []
        if self.screen.in_alternate:
            found.append("still on the alternate screen")
        if self.screen.cursor.hidden:
            found.append("cursor hidden")
        if self.slave is not None:
            mode = self.mode()
            if not mode[3] & termios.ICANON:
                found.append("line mode off")
            if not mode[3] & termios.ECHO:
                found.append("echo off")
            if mode[:4] != self.initial_mode[:4]:
                found.append("terminal mode differs from before")
        out = bytes(self.output)
        off = out.rfind(b"\x1b[8l")
        if off >= 0 and (out.find(b"\x1b[8h", off) < 0 or out.find(b"\x1b[0 k", off) < 0):
            found.append("bidirectional mode not reset")
        return found

    def close(self):
        if not self._poll_exit():
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            os.waitpid(self.pid, 0)
            self.status = 0
        for fd in (self.master, self.slave):
            if fd is not None:
                os.close(fd)
        self.master = self.slave = None
        self._read_screen_log()
        try:
            os.unlink(self.screen_log)
        except OSError:
            pass

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False
