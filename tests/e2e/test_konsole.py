"""The terminal device in Konsole, KDE's terminal, on virtual X displays.
Konsole lays out every line by the bidirectional algorithm itself, so each
Hebrew word would show backwards; the device holds each row in the order of
its cells. The test card shown in Konsole's default profile must come out
pixel for pixel as in a Konsole whose bidirectional rendering is switched
off, which shows every cell where it is written."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest

import harness


def needed(tool):
    path = shutil.which(tool)
    if path is None:
        if harness.required():
            raise AssertionError("%s is not installed (scripts/install-packages.sh test)" % tool)
        raise unittest.SkipTest("%s is not installed" % tool)
    return path


def pixels(xwd):
    """The rows of an xwd dump of a 24-bit screen, as bytes of 4 a pixel."""
    header = struct.unpack(">25I", xwd[:100])
    size, height, per_line, colours = header[0], header[5], header[12], header[19]
    start = size + colours * 12
    return [xwd[start + y * per_line:start + (y + 1) * per_line] for y in range(height)]


def has_pc_blue(rows):
    """Whether the card's header (yellow on the PC's blue) is on the screen."""
    for row in rows:
        for x in range(0, len(row) - 3, 4):
            blue, green, red = row[x], row[x + 1], row[x + 2]
            if blue >= 0xA0 and green < 0x10 and red < 0x10:
                return True
    return False


class Konsole(unittest.TestCase):
    def setUp(self):
        self.xvfb, self.konsole = needed("Xvfb"), needed("konsole")
        self.xwd = needed("xwd")
        self.work = tempfile.mkdtemp(prefix="kestomar-konsole-")
        self.addCleanup(shutil.rmtree, self.work, True)

    def display(self):
        """A virtual display of its own: its environment."""
        read_end, write_end = os.pipe()
        server = subprocess.Popen([self.xvfb, "-displayfd", str(write_end), "-screen", "0",
                                   "1000x700x24", "-nolisten", "tcp"],
                                  pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        self.addCleanup(harness.stop_process, server)
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            number = answer.readline().strip()
        self.assertTrue(number, "Xvfb gave no display")
        home = tempfile.mkdtemp(dir=self.work)
        runtime = tempfile.mkdtemp(dir=self.work)
        os.chmod(runtime, 0o700)
        env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb", HOME=home,
                   XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   KESTOMAR_SOUND="off")
        for name in ("TMUX", "STY", "KONSOLE_VERSION", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        return env

    def start(self, env, *profile):
        konsole = subprocess.Popen([self.konsole, "--separate", "--nofork", "--hide-menubar",
                                    "--hide-tabbar"] + list(profile) +
                                   ["-e", harness.program("terminal_probe")],
                                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(harness.stop_process, konsole)

    def grab(self, env):
        dump = subprocess.run([self.xwd, "-root", "-silent"], env=env, capture_output=True)
        self.assertEqual(dump.returncode, 0, dump.stderr)
        return pixels(dump.stdout)

    def test_the_card_shows_as_with_bidirectional_rendering_off(self):
        default, plain = self.display(), self.display()
        self.start(default)
        self.start(plain, "-p", "BidiRenderingEnabled=false")
        deadline = time.monotonic() + 60
        reference = self.grab(plain)
        while not has_pc_blue(reference):
            self.assertLess(time.monotonic(), deadline, "the card never showed")
            time.sleep(0.2)
            reference = self.grab(plain)
        # Konsole draws when it likes: the default one is awaited until it
        # shows the same picture, every row the same.
        while True:
            shown, reference = self.grab(default), self.grab(plain)
            differing = [y for y, (a, b) in enumerate(zip(shown, reference)) if a != b]
            if not differing and has_pc_blue(shown):
                return
            if time.monotonic() > deadline:
                self.fail("pixel rows %d..%d differ from Konsole without bidirectional rendering"
                          % (differing[0], differing[-1]) if differing else "no card shown")
            time.sleep(0.2)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + [a for a in sys.argv[1:] if a.startswith("-")])
