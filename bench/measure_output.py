#!/usr/bin/python3
"""What the game costs on a real terminal.

Runs the built kestomar in a pseudo-terminal of 80 x 25 through a scripted
one-player game on generated passages, and measures:

  * the bytes written to the terminal for every screen update, against the
    least a renderer could send for the same change and against a full
    redraw of the grid (both computed from the screens that a terminal
    emulator, pyte, makes of the output);
  * the processor time of waiting: 10 seconds idle at the passage menu, and
    the intro's 9-second wait with its 50 ms steps;
  * start-up: from the start of the process to the first drawn frame, with
    100 passages in the passage directory (over several starts);
  * how soon the screen answers each key;
  * the peak memory of the whole run (VmHWM of the child: ru_maxrss of a
    forked child would count this script's own memory from before the exec).

An update is everything the program writes between one key and the moment
it waits for the next: the program is waiting for a key when it sleeps in
poll() without a time limit (read from /proc/<pid>/syscall) after having
woken for the key (its voluntary context switches went up), and no output
is left. Inside an update, output separated by more than FRAME_GAP seconds
(the pauses of an announcement) counts as separate frames; the least of an
update is the sum of the least of its frames.

The least a renderer could send for one frame (the minimal-encoding model):
compare the two screens cell by cell, a blank counting only by its
background (and reverse video); from the cursor position and the colour
state the terminal has when the frame starts, visit the changed cells row
by row, left to right, in runs of one same cell; for each run pay the
cheapest cursor move (absolute, relative, carriage return and line feed,
backspaces, or rewriting the unchanged cells in between), the cheapest
colour change (only the parts that differ, or a reset and the parts that
are not default), then the run: its characters' UTF-8 bytes, or one
character and a repeat sequence, or for blanks an erase of that many cells
or to the end of the line. Erasing the whole screen in its commonest
background first is the other way a frame may go; the cheaper counts. At
the end the cursor goes to where the new screen shows it, if it is
visible, and a change of its visibility costs 6 bytes. Each bell costs its
one byte. A full redraw is the same model writing every cell of the grid
(40 or 80 columns x 25 rows) from an unknown cursor position and colour
state.

Usage: bench/measure_output.py [--build DIR] [--json FILE] [--starts N]
"""

import argparse
import collections
import ctypes
import fcntl
import json
import os
import pty
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import time

try:
    import pyte
    import pyte.screens
except ImportError:
    sys.exit("measure_output.py needs pyte (Debian: python3-pyte) under /usr/bin/python3")

ROWS, COLS = 25, 80
FRAME_GAP = 0.020      # seconds of silence that separate two frames of an update
SETTLE_QUIET = 0.030   # seconds without output before an update is taken as complete
INTRO_TONES = 1.2      # the two opening tones: 400 ms and 800 ms
INTRO_BURST = 29 * 0.016  # the intro's frames, each shown for one display frame
CLOSING_TONES = 1.6    # the six tones after the intro picture
IDLE_SECONDS = 10.0

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The Latin keys of the game's layout for the letters alef to tav.
LETTER_KEYS = "tcdsvuzjyhlfkonibxg;p.mera,"
REGULAR_LETTERS = [0x80 + i for i in range(27) if 0x80 + i not in (0x8A, 0x8D, 0x8F, 0x93, 0x95)]

KEYS = {
    "Enter": b"\r", "Esc": b"\x1b", "Backspace": b"\x7f",
    "F1": b"\x1bOP", "F2": b"\x1bOQ", "F3": b"\x1bOR", "F4": b"\x1bOS",
    "Up": b"\x1b[A", "Down": b"\x1b[B", "PgUp": b"\x1b[5~", "PgDn": b"\x1b[6~",
}

# ------------------------------------------------------------------ fixtures


def hebrew_word(index, letters):
    """A word of regular letter forms, different for every index."""
    out = bytearray()
    for _ in range(letters):
        out.append(REGULAR_LETTERS[index % len(REGULAR_LETTERS)])
        index //= len(REGULAR_LETTERS)
    return bytes(out)


def typed(word):
    """The keys that type a stored word: reading order, the last byte first."""
    return [LETTER_KEYS[b - 0x80].encode() for b in reversed(word)]


def game_passage(title, lines=2, per_line=3):
    """A small passage: `lines` lines of `per_line` four-letter words, each
    with two more answers, a full stop closing each line."""
    words = []
    out = title.encode() + b"\r\n"
    serial = 0
    for _ in range(lines):
        stored = b""
        for k in range(per_line):
            word = hebrew_word(serial, 4)
            group = hebrew_word(100000 + 2 * serial, 4) + b" " + hebrew_word(100001 + 2 * serial, 4)
            stored = b"[" + group + b"]" + word + (b"" if k == 0 else b" ") + stored
            words.append(word)
            serial += 1
        out += b"." + stored + b"\r\n"
    out += b"^^^\r\n"
    return out, words


def screen_file_lines(lines):
    return b"".join(bytes(line) + b"\r\n" for line in lines)


def write_fixtures(root):
    """100 passages (the same words, their own titles) and the screen files.
    Returns the passage directory and the words of the passage played."""
    passages = os.path.join(root, "TEXT")
    os.makedirs(passages)
    words = None
    for n in range(100):
        data, words = game_passage("Passage %03d" % n)
        with open(os.path.join(passages, "p%03d.txt" % n), "wb") as f:
            f.write(data)
    bundled = os.path.join(SOURCE_DIR, "data")
    names = ["scr%d" % n for n in range(1, 7)]
    if all(os.path.isfile(os.path.join(bundled, n)) for n in names):
        for n in names:
            shutil.copy(os.path.join(bundled, n), root)
    else:
        text = [hebrew_word(7 + i, 5) + b" " + hebrew_word(70 + i, 3) for i in range(6)]
        files = {
            "scr1": text[:4] + [b"^^", text[4]],
            "scr2": [b"1 - " + text[0], b"2 - " + text[1], b"3 - " + text[2]],
            "scr3": text[:3],
            "scr4": text[:2],
            "scr5": [b"", b"", b"", text[0], b"", b"", b"", b"", b"", text[1]],
            "scr6": [b"", b"", b"", text[0]],
        }
        for name, lines in files.items():
            with open(os.path.join(root, name), "wb") as f:
                f.write(screen_file_lines(lines))
    return passages, words


# ------------------------------------------------------------------ the terminal emulator

Cell = collections.namedtuple(
    "Cell", pyte.screens.Char._fields + ("blink",),
    defaults=(" ", "default", "default", False, False, False, False, False, False))


class Screen(pyte.Screen):
    """pyte's screen as the game's terminal behaves: colours kept as their
    numbers (0..255), blinking kept, the repeat sequence of ncurses, erasing
    in the current background, the alternate screen taken as the screen."""

    def __init__(self, columns, lines):
        self.last_char = " "
        super().__init__(columns, lines)

    @property
    def default_char(self):
        return Cell()

    def reset(self):
        super().reset()
        self.cursor.attrs = Cell()

    def draw(self, data):
        if data:
            self.last_char = data[-1]
        super().draw(data)

    def repeat_last(self, count=1, *args, **kwargs):
        self.draw(self.last_char * max(count, 1))

    def erase_in_display(self, how=0, *args, **kwargs):
        rows = {0: range(self.cursor.y + 1, self.lines), 1: range(self.cursor.y)}.get(
            how, range(self.lines))
        blank = self.cursor.attrs._replace(data=" ")
        for y in rows:
            for x in range(self.columns):
                self.buffer[y][x] = blank
        if how in (0, 1):
            self.erase_in_line(how)

    def select_graphic_rendition(self, *params, **kwargs):
        a = self.cursor.attrs
        params = list(params) or [0]
        i = 0
        while i < len(params):
            p = params[i]
            if p == 0:
                a = Cell()
            elif p in (1, 22):
                a = a._replace(bold=p == 1)
            elif p in (4, 24):
                a = a._replace(underscore=p == 4)
            elif p in (5, 6, 25):
                a = a._replace(blink=p != 25)
            elif p in (7, 27):
                a = a._replace(reverse=p == 7)
            elif 30 <= p <= 37 or 90 <= p <= 97:
                a = a._replace(fg=p - 30 if p < 90 else p - 90 + 8)
            elif 40 <= p <= 47 or 100 <= p <= 107:
                a = a._replace(bg=p - 40 if p < 100 else p - 100 + 8)
            elif p in (39, 49):
                a = a._replace(**{"fg" if p == 39 else "bg": "default"})
            elif p in (38, 48) and i + 2 < len(params) and params[i + 1] == 5:
                a = a._replace(**{"fg" if p == 38 else "bg": params[i + 2]})
                i += 2
            i += 1
        self.cursor.attrs = a


class Stream(pyte.ByteStream):
    csi = dict(pyte.ByteStream.csi, b="repeat_last")


class Snapshot:
    """What the terminal shows at one moment."""

    def __init__(self, screen):
        self.cells = [[visible(screen.buffer[y][x]) for x in range(screen.columns)]
                      for y in range(screen.lines)]
        self.cursor = (screen.cursor.y, screen.cursor.x)
        self.cursor_hidden = screen.cursor.hidden
        self.pen = style(screen.cursor.attrs)


# ------------------------------------------------------------------ the least a renderer could send

DEFAULT_STYLE = ("default", "default", False, False, False, False)


def style(cell):
    return (cell.fg, cell.bg, cell.bold, cell.blink, cell.reverse, cell.underscore)


def visible(cell):
    """A cell as the eye sees it: a blank shows only its background, so its
    foreground, boldness and blinking do not count."""
    if cell.data == " " and not cell.reverse and not cell.underscore:
        return cell._replace(fg=ANY, bold=False, blink=False)
    return cell


ANY = "any"  # a foreground that does not matter (under a blank)


def colour_code(value, base, bright_base):
    if value == "default":
        return str(base + 9)
    if isinstance(value, str):
        # pyte keeps a colour of 256 or of RGB as its hex value: the
        # shorter of its number of 256 (when it has one) and its RGB.
        rgb = "%d;%d;%d" % tuple(int(value[i:i + 2], 16) for i in (0, 2, 4))
        forms = ["%d;2;%s" % (base + 8, rgb)]
        if value in pyte.graphics.FG_BG_256[16:]:
            forms.append("%d;5;%d" % (base + 8, pyte.graphics.FG_BG_256.index(value, 16)))
        return min(forms, key=len)
    if value < 8:
        return str(base + value)
    if value < 16:
        return str(bright_base + value - 8)
    return "%d;5;%d" % (base + 8, value)


def style_params(pen, target):
    fg, bg = target[0], target[1]
    params = []
    if fg != ANY and (pen is None or pen[0] != fg):
        params.append(colour_code(fg, 30, 90))
    if pen is None or pen[1] != bg:
        params.append(colour_code(bg, 40, 100))
    for index, on, off in ((2, "1", "22"), (3, "5", "25"), (4, "7", "27"), (5, "4", "24")):
        if pen is None or pen[index] != target[index]:
            params.append(on if target[index] else off)
    return params


def pen_after(pen, target):
    """The colour state after setting target (a blank keeps the foreground)."""
    if target[0] == ANY:
        return ((pen[0] if pen else "default"),) + target[1:]
    return target


def sgr_cost(pen, target):
    """Bytes of the cheapest colour sequence from pen to target."""
    if pen is not None and pen_after(pen, target) == pen:
        return 0
    options = []
    if pen is not None:
        options.append(style_params(pen, target))
    options.append(["0"] + style_params(DEFAULT_STYLE, target))
    return min(3 + len(";".join(p)) for p in options)


def move_cost(cursor, row, col):
    """Bytes of the cheapest cursor move (0-based positions)."""
    if cursor == (row, col):
        return 0
    absolute = len("\x1b[%d;%dH" % (row + 1, col + 1)) if col else len("\x1b[%dH" % (row + 1))
    if cursor is None:
        return absolute
    r0, c0 = cursor
    best = absolute
    if r0 == row:
        d = col - c0
        if d > 0:
            best = min(best, 3 if d == 1 else 3 + len(str(d)))
        else:
            best = min(best, -d, 3 if d == -1 else 3 + len(str(-d)))
        best = min(best, len("\x1b[%dG" % (col + 1)))
    elif col == 0 and row == r0 + 1:
        best = min(best, 2)
    return best


def runs_of(after, cells):
    """Changed cells as runs of one same cell on a row: (row, col, length)."""
    runs = []
    for (row, col) in cells:
        if runs and runs[-1][0] == row and runs[-1][1] + runs[-1][2] == col \
                and after.cells[row][col] == after.cells[row][runs[-1][1]]:
            runs[-1][2] += 1
        else:
            runs.append([row, col, 1])
    return runs


def encode_cost(before, after, cells, bells=0, width=COLS):
    """The minimal-encoding model: bytes to turn `before` (a Snapshot, or
    None for an unknown terminal) into `after` by writing `cells`."""
    cursor = before.cursor if before else None
    pen = before.pen if before else None
    cost = bells
    for row, col, length in runs_of(after, cells):
        target = after.cells[row][col]
        move = move_cost(cursor, row, col)
        if cursor is not None and cursor[0] == row and cursor[1] < col:
            # Writing the cells in between again may beat a jump.
            rewrite, rpen = 0, pen
            for x in range(cursor[1], col):
                between = style(after.cells[row][x])
                rewrite += sgr_cost(rpen, between) + len(after.cells[row][x].data.encode())
                rpen = pen_after(rpen, between)
                if rewrite >= move:
                    break
            if rewrite < move:
                move, pen = rewrite, rpen
        colour = sgr_cost(pen, style(target))
        pen = pen_after(pen, style(target))
        glyph = len(target.data.encode())
        # The run as characters, or one character and a repeat of it (of
        # ASCII only: tmux, for one, repeats nothing else).
        write = glyph * length
        if length > 1 and glyph == 1:
            write = min(write, glyph + len("\x1b[%db" % (length - 1)))
        end = (row, col + length)
        if target.data == " " and target.fg == ANY:
            # Blanks by erasing, in the background colour (the cursor stays).
            erase = 3 if length == 1 else len("\x1b[%dX" % length)
            if col + length == width:
                erase = 3  # to the end of the line
            if erase < write:
                write, end = erase, (row, col)
        cost += move + colour + write
        # A write into the last column leaves the cursor in the margin.
        cursor = end if end[1] < width else None
    if not after.cursor_hidden:
        cost += move_cost(cursor, *after.cursor)
    if before is None or before.cursor_hidden != after.cursor_hidden:
        cost += 6
    return cost


def changed_cells(before, after):
    return [(y, x) for y in range(ROWS) for x in range(COLS)
            if before.cells[y][x] != after.cells[y][x]]


def cleared(snap, background):
    """The screen after erasing it whole in a background colour."""
    out = Snapshot.__new__(Snapshot)
    blank = visible(Cell(bg=background))
    out.cells = [[blank] * COLS for _ in range(ROWS)]
    out.cursor = snap.cursor if snap else None
    out.cursor_hidden = snap.cursor_hidden if snap else True
    pen = snap.pen if snap else None
    out.pen = pen_after(pen, style(blank))
    return out


def frame_cost(before, after, bells=0):
    """The least for one frame: the changed cells written, or the screen
    erased first in its commonest background and the rest written."""
    direct = encode_cost(before, after, changed_cells(before, after), bells)
    backgrounds = collections.Counter(
        c.bg for row in after.cells for c in row if c.data == " " and c.fg == ANY)
    if not backgrounds:
        return direct
    background = backgrounds.most_common(1)[0][0]
    base = cleared(before, background)
    erase = sgr_cost(before.pen if before else None, style(base.cells[0][0])) + 4
    return min(direct, erase + encode_cost(base, after, changed_cells(base, after), bells))


def grid_columns(snap):
    """The columns the game's grid covers: 80, or the 40 in the middle when
    the margins are the black blanks of the 40-column mode."""
    left = (COLS - 40) // 2
    for row in snap.cells:
        for x in list(range(left)) + list(range(left + 40, COLS)):
            c = row[x]
            if c.data != " " or c.bg not in (0, "default"):
                return range(COLS)
    return range(left, left + 40)


def full_redraw_cost(snap):
    cells = [(y, x) for y in range(ROWS) for x in grid_columns(snap)]
    return encode_cost(None, snap, cells)


# ------------------------------------------------------------------ the child process

libc = ctypes.CDLL(None, use_errno=True)


class Timespec(ctypes.Structure):
    _fields_ = [("sec", ctypes.c_long), ("nsec", ctypes.c_long)]


class Child:
    """The game in a pseudo-terminal, with what /proc tells of it."""

    def __init__(self, argv, cwd):
        self.started = time.monotonic()
        pid, fd = pty.fork()
        if pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
            os.chdir(cwd)
            env = {"PATH": "/usr/bin:/bin", "TERM": "xterm-256color", "LANG": "C.UTF-8"}
            os.execve(argv[0], argv, env)
        self.pid, self.fd = pid, fd
        self.chunks = []  # (arrival time, bytes)
        self.ended = False
        self.status = None
        self.rusage = None
        self.peak_kib = 0
        clock = ctypes.c_int()
        if libc.clock_getcpuclockid(pid, ctypes.byref(clock)) != 0:
            sys.exit("cannot read the processor clock of the game")
        self.clock = clock.value

    def cpu_seconds(self):
        ts = Timespec()
        if libc.clock_gettime(self.clock, ctypes.byref(ts)) != 0:
            return None
        return ts.sec + ts.nsec / 1e9

    def proc(self, name):
        try:
            with open("/proc/%d/%s" % (self.pid, name)) as f:
                return f.read()
        except OSError:
            return ""

    def peak_memory_kib(self):
        """VmHWM: the peak resident memory of the game's own address space.
        (ru_maxrss of a child forked from this script also counts the
        script's memory from before the exec.)"""
        for line in self.proc("status").splitlines():
            if line.startswith("VmHWM:"):
                self.peak_kib = max(self.peak_kib, int(line.split()[1]))
        return self.peak_kib

    def wakeups(self):
        for line in self.proc("status").splitlines():
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
        return -1

    def waits_for_key(self):
        """Asleep in poll() with no time limit: the blocking read of a key."""
        fields = self.proc("syscall").split()
        if not fields or fields[0] == "running":
            return False
        nr = int(fields[0])
        if nr == 7:  # poll(fds, n, timeout)
            return int(fields[3], 16) & 0xFFFFFFFF == 0xFFFFFFFF
        if nr == 271:  # ppoll(fds, n, timeout pointer, ...)
            return int(fields[3], 16) == 0
        return nr == 0  # a plain blocking read

    def pump(self, timeout):
        """Reads what the game wrote within timeout seconds; False once it ended."""
        if self.ended:
            return False
        ready, _, _ = select.select([self.fd], [], [], max(timeout, 0))
        if not ready:
            return True
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            data = b""
        if not data:
            self.finish()
            return False
        self.chunks.append((time.monotonic(), data))
        return True

    def finish(self):
        self.ended = True
        _, status, rusage = os.wait4(self.pid, 0)
        self.status, self.rusage = status, rusage

    def quiet_for(self, seconds, limit=60.0):
        """Reads until nothing arrives for `seconds`."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            count = len(self.chunks)
            if not self.pump(seconds):
                return
            if len(self.chunks) == count:
                return
        raise RuntimeError("the game never went quiet")

    def settle(self, wakeups_before, limit=60.0):
        """Reads until the game waits for the next key (or has ended)."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            if not self.pump(SETTLE_QUIET):
                return
            quiet = not self.chunks or time.monotonic() - self.chunks[-1][0] >= SETTLE_QUIET
            if quiet and self.wakeups() > wakeups_before and self.waits_for_key():
                self.pump(0)
                return
        raise RuntimeError("the game never came back to waiting for a key")

    def kill(self):
        if not self.ended:
            os.kill(self.pid, signal.SIGKILL)
            self.finish()


# ------------------------------------------------------------------ the run


def frames_of(chunks):
    """Chunks grouped into frames by the pauses between them."""
    frames = []
    last = None
    for at, data in chunks:
        if last is None or at - last > FRAME_GAP:
            frames.append([at, b""])
        frames[-1][1] += data
        last = at
    return frames


class Meter:
    """Feeds the game's output to the emulator and prices every update."""

    def __init__(self, child):
        self.child = child
        self.screen = Screen(COLS, ROWS)
        self.stream = Stream(self.screen)
        self.snap = Snapshot(self.screen)
        self.fed = 0  # chunks of the child already fed
        self.rows = []

    def catch_up(self):
        """Feeds the output not yet seen, unpriced (start-up, idle)."""
        for _, data in self.child.chunks[self.fed:]:
            self.stream.feed(data)
        self.fed = len(self.child.chunks)
        self.snap = Snapshot(self.screen)

    def price(self, label, cpu):
        """The output since the last update, frame by frame."""
        start = self.snap
        chunks = self.child.chunks[self.fed:]
        self.fed = len(self.child.chunks)
        frames = frames_of(chunks)
        frame_bytes, frame_least = [], []
        for _, data in frames:
            before = self.snap
            self.stream.feed(data)
            after = Snapshot(self.screen)
            frame_least.append(frame_cost(before, after, data.count(b"\x07")))
            frame_bytes.append(len(data))
            self.snap = after
        row = {
            "step": label, "bytes": sum(frame_bytes), "least": sum(frame_least),
            "frame_bytes": frame_bytes, "frame_least": frame_least,
            "changed_cells": len(changed_cells(start, self.snap)),
            "full_redraw": full_redraw_cost(self.snap),
            "cpu_ms": None if cpu is None else round(cpu * 1000, 3),
        }
        self.rows.append(row)
        return row


def measure_cpu(child, seconds):
    """Processor time and wake-ups of the game over the next `seconds`."""
    cpu0, wake0, t0 = child.cpu_seconds(), child.wakeups(), time.monotonic()
    while time.monotonic() < t0 + seconds:
        if not child.pump(t0 + seconds - time.monotonic()):
            raise RuntimeError("the game ended while it should have been waiting")
    cpu1, wake1, t1 = child.cpu_seconds(), child.wakeups(), time.monotonic()
    return {
        "seconds": round(t1 - t0, 3),
        "cpu_ms": round((cpu1 - cpu0) * 1000, 3),
        "core_percent": round((cpu1 - cpu0) / (t1 - t0) * 100, 4),
        "wakeups": wake1 - wake0,
        "wakeups_per_second": round((wake1 - wake0) / (t1 - t0), 1),
    }


def play(child, meter, words, results):
    # ---- start-up: the first bytes, then the intro picture after its tones
    while not child.chunks:
        if not child.pump(5.0):
            raise RuntimeError("the game ended before writing anything")
    first_byte = child.chunks[0][0] - child.started
    child.quiet_for(0.3)
    startup_cpu = child.cpu_seconds()
    intro_at = None
    while intro_at is None:
        if not child.pump(5.0):
            raise RuntimeError("the game ended during the intro")
        for at, data in child.chunks[meter.fed:]:
            meter.stream.feed(data)
            meter.fed += 1
            shown = any(meter.screen.buffer[y][x].data != " "
                        for y in range(ROWS) for x in range(COLS))
            if shown and intro_at is None:
                # The first byte of that frame, not the chunk that completed it.
                intro_at = [f for f in frames_of(child.chunks[:meter.fed]) if f[0] <= at][-1][0]
    results["startup"] = {
        "first_output_ms": round(first_byte * 1000, 2),
        "first_frame_ms": round((intro_at - child.started - INTRO_TONES) * 1000, 2),
        "cpu_to_first_present_ms": round(startup_cpu * 1000, 2),
    }

    # ---- the intro's wait: 9 seconds of 50 ms steps, after the closing tones
    wait_from = intro_at + INTRO_BURST + CLOSING_TONES + 0.4
    while time.monotonic() < wait_from:
        child.pump(wait_from - time.monotonic())
    results["timed_wait"] = measure_cpu(child, 7.0)
    child.settle(-1)
    meter.catch_up()

    def step(label, keys, settle="key"):
        wake, cpu = child.wakeups(), child.cpu_seconds()
        mark = len(child.chunks)
        sent = time.monotonic()
        os.write(child.fd, keys)
        if settle == "key":
            child.settle(wake)
        else:
            child.quiet_for(0.4)
        after = child.cpu_seconds()
        child.peak_memory_kib()
        row = meter.price(label, None if cpu is None or after is None else after - cpu)
        # How soon the screen answers the key (Esc waits for the rest of a
        # sequence first).
        row["response_ms"] = (round((child.chunks[mark][0] - sent) * 1000, 2)
                              if len(child.chunks) > mark else None)
        return row

    step("instructions: a key (passage menu)", b" ")
    idle = measure_cpu(child, IDLE_SECONDS)
    idle["bytes"] = sum(len(d) for _, d in child.chunks[meter.fed:])
    results["idle_menu"] = idle
    meter.catch_up()

    step("menu: Down (the bar moves a row)", KEYS["Down"])
    step("menu: Up (the bar moves back)", KEYS["Up"])
    step("menu: PgDn (second page)", KEYS["PgDn"])
    step("menu: PgUp (first page)", KEYS["PgUp"])
    step("menu: Enter (preview question)", KEYS["Enter"])
    step("preview: k = no (load, mode choice)", b"k")
    step("mode: 1 (name prompt)", b"1")
    step("name: a letter", b"t")
    step("name: Enter (game screen)", KEYS["Enter"])

    def guess(word, name):
        for i, key in enumerate(typed(word)):
            step("%s: letter %d" % (name, i + 1), key)
        step("%s: Enter" % name, KEYS["Enter"])

    guess(words[0], "guess 1, found")
    step("a letter", typed(words[1])[0])
    step("Backspace", KEYS["Backspace"])
    guess(hebrew_word(200000, 4), "guess not found")
    step("F2: passage view", KEYS["F2"], settle="quiet")
    step("a key: back to the game", b" ")
    step("F1: instructions", KEYS["F1"], settle="quiet")
    step("a key: back to the game", b" ")
    step("Esc: quit prompt", KEYS["Esc"])
    step("Esc: back to the game", KEYS["Esc"])
    for n, word in enumerate(words[1:-1], start=2):
        guess(word, "guess %d, found" % n)
    step("F4: buying cursor", KEYS["F4"])
    step("Enter: buy the last word (game over)", KEYS["Enter"])
    step("a key: report", b" ")
    step("a key: next passage menu", b" ")
    # Esc leaves: the terminal is given back and the goodbye lines printed on
    # the normal screen; that is no update of the grid and is not priced.
    child.peak_memory_kib()
    mark = len(child.chunks)
    os.write(child.fd, KEYS["Esc"])
    while child.pump(1.0):
        pass
    results["exit_bytes"] = sum(len(d) for _, d in child.chunks[mark:])


def measure_starts(binary, root, passages, count):
    """Start-up alone, `count` times: from the start of the process to the
    first byte of the intro picture, less the opening tones."""
    times = []
    for _ in range(count):
        child = Child([binary, "-D" + passages], root)
        meter = Meter(child)
        try:
            while True:
                if not child.pump(5.0):
                    raise RuntimeError("the game ended during the intro")
                for at, data in child.chunks[meter.fed:]:
                    meter.stream.feed(data)
                    meter.fed += 1
                if any(meter.screen.buffer[y][x].data != " "
                       for y in range(ROWS) for x in range(COLS)):
                    break
            frames = frames_of(child.chunks)
            times.append((frames[-1][0] - child.started - INTRO_TONES) * 1000)
        finally:
            child.kill()
    times.sort()
    return {"starts": count, "median_ms": round(times[len(times) // 2], 2),
            "min_ms": round(times[0], 2), "max_ms": round(times[-1], 2)}


def run(build, json_out, starts):
    binary = os.path.join(build, "kestomar")
    if not os.access(binary, os.X_OK):
        sys.exit("no game at %s: build it first" % binary)
    root = tempfile.mkdtemp(prefix="kestomar-measure-")
    try:
        passages, words = write_fixtures(root)
        results = {}
        if starts:
            results["starts"] = measure_starts(binary, root, passages, starts)
        child = Child([binary, "-D" + passages], root)
        meter = Meter(child)
        try:
            play(child, meter, words, results)
        finally:
            child.kill()
    finally:
        shutil.rmtree(root, ignore_errors=True)
    results["exit_code"] = os.waitstatus_to_exitcode(child.status)
    results["peak_memory_kib"] = child.peak_kib
    results["ru_maxrss_kib"] = child.rusage.ru_maxrss
    results["total_cpu_ms"] = round((child.rusage.ru_utime + child.rusage.ru_stime) * 1000, 1)
    results["updates"] = meter.rows
    report(results)
    if json_out:
        with open(json_out, "w") as f:
            json.dump(results, f, indent=1)


def ratio(a, b):
    return a / b if b else float("inf") if a else 1.0


def report(r):
    s = r["startup"]
    print("start-up: first output %.1f ms; first drawn frame %.1f ms after the start "
          "(the 1.2 s of opening tones taken off); processor time to the first present %.1f ms"
          % (s["first_output_ms"], s["first_frame_ms"], s["cpu_to_first_present_ms"]))
    if "starts" in r:
        t = r["starts"]
        print("start-up over %d starts: median %.1f ms, %.1f to %.1f ms"
              % (t["starts"], t["median_ms"], t["min_ms"], t["max_ms"]))
    w = r["timed_wait"]
    print("timed wait (intro): %.2f ms of processor time in %.1f s = %.3f %% of a core, "
          "%.1f wake-ups a second" % (w["cpu_ms"], w["seconds"], w["core_percent"],
                                      w["wakeups_per_second"]))
    i = r["idle_menu"]
    print("idle at the menu: %.3f ms of processor time in %.1f s, %d wake-ups, %d bytes"
          % (i["cpu_ms"], i["seconds"], i["wakeups"], i["bytes"]))
    print("peak memory %d KiB (VmHWM; ru_maxrss %d KiB counts the forked script); processor "
          "time of the whole run %.1f ms; exit code %d"
          % (r["peak_memory_kib"], r["ru_maxrss_kib"], r["total_cpu_ms"], r["exit_code"]))
    print()
    print("%-44s %7s %7s %6s %7s %6s %6s %6s" % ("update", "bytes", "least", "ratio", "full",
                                                 "/full", "cpu ms", "answer"))
    total = total_least = 0
    for u in r["updates"]:
        total += u["bytes"]
        total_least += u["least"]
        print("%-44s %7d %7d %6.2f %7d %6.3f %6s %6s" % (
            u["step"][:44], u["bytes"], u["least"], ratio(u["bytes"], u["least"]),
            u["full_redraw"], ratio(u["bytes"], u["full_redraw"]),
            "" if u["cpu_ms"] is None else "%.2f" % u["cpu_ms"],
            "" if u.get("response_ms") is None else "%.1f" % u["response_ms"]))
    print("%-44s %7d %7d %6.2f" % ("all updates", total, total_least, ratio(total, total_least)))
    print("(the exit wrote %d bytes: the terminal given back and the goodbye lines)"
          % r["exit_bytes"])
    one = [u for u in r["updates"] if u["changed_cells"] == 1]
    more = [u for u in r["updates"] if u["changed_cells"] > 1]
    if one:
        print("one-cell updates: %d, at most %.2f x the least, at most %.3f of a full redraw"
              % (len(one), max(ratio(u["bytes"], u["least"]) for u in one),
                 max(ratio(u["bytes"], u["full_redraw"]) for u in one)))
    if more:
        print("larger updates: %d, at most %.2f x the least"
              % (len(more), max(ratio(u["bytes"], u["least"]) for u in more)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(SOURCE_DIR, "build"),
                        help="the build directory holding kestomar (default: build)")
    parser.add_argument("--json", help="also write the figures to this file")
    parser.add_argument("--starts", type=int, default=5,
                        help="separate starts timed before the game (default 5)")
    args = parser.parse_args()
    run(os.path.abspath(args.build), args.json, args.starts)


if __name__ == "__main__":
    main()
