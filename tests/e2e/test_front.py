"""The whole program in a real pseudo-terminal: start-up, the intro and the
instructions, the passage menu, and the way out through the goodbye screen."""

import os
import shutil
import tempfile
import time
import unittest

import harness
from harness import Terminal

# Texts the program writes, as the screen shows them (storage order).
MENU_HEADING = " : עטק רחב"
PAGE_LABEL = "1 'סמ ףד"
FAREWELL = "תוארתהלו םולש"


def cp862_lines(*lines):
    """Lines given in UTF-8 (Hebrew in storage order) as CP862 with CR LF."""
    return b"".join(line.encode("cp862") + b"\r\n" for line in lines)


class Folder:
    """A working directory with the six screen files and two passages."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="kestomar-front-")
        for n in range(1, 7):
            self.write("scr%d" % n, cp862_lines("screen %d" % n))
        self.write("TEXT/dogs.txt", cp862_lines("dogs", "[]בלכ", "^^^"))
        self.write("TEXT/books.txt", cp862_lines("books", "[]רפס", "^^^"))

    def write(self, name, data):
        path = os.path.join(self.path, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def press_until(t, key, text, timeout=30.0):
    """Presses key until text is on the screen. The intro's wait drops keys
    typed before it begins, so one key may not be enough."""
    t.press_until(key, text, timeout=timeout)


class StartToGoodbye(unittest.TestCase):
    def setUp(self):
        self.folder = Folder()
        self.addCleanup(self.folder.remove)

    def test_through_the_menu_to_the_goodbye_screen(self):
        with Terminal([harness.program("kestomar"), "-DTEXT"], cwd=self.folder.path) as t:
            # The burst of frames is seen being drawn, not only its last
            # picture: the cells down the diagonal from the top-left corner
            # change from frame to frame until the intro's text stands
            # inside the frames.
            top, left = t.grid_origin()
            pictures = set()

            def watch(t):
                pictures.add(tuple((t.cell(top + c, left + c).data,
                                    t.cell(top + c, left + c).attribute) for c in range(11)))
                return "screen 3" in t.text()

            t.wait_for(watch, timeout=10)
            self.assertGreaterEqual(len(pictures), 8, "the frames of the intro were not seen")
            press_until(t, b" ", "screen 1")  # past the intro's wait: the instructions
            press_until(t, b" ", MENU_HEADING)

            t.settle()
            self.assertEqual(t.grid_line(1)[2:10], PAGE_LABEL)
            self.assertEqual(t.grid_line(2), "=" * 40)
            titles = sorted(t.grid_line(row)[1:39].strip() for row in (3, 4))
            self.assertEqual(titles, ["books", "dogs"])
            top, left = t.grid_origin()
            # The bar on row 3, row 4 in the menu's colours: the first
            # column a blank, the title's first letter a letter.
            for row, attribute in ((top + 2, 0x0F), (top + 3, 0x71)):
                first = left + len(t.grid_line(row - top + 1)) - len(t.grid_line(row - top + 1).lstrip())
                for x in (left + 1, first):
                    self.assertTrue(t.cell(row, x).shows(attribute), (row, x, t.cell(row, x)))

            t.key("Down")
            t.wait_for(lambda t: t.cell(top + 3, left + 1).shows(0x0F))
            self.assertTrue(t.cell(top + 2, left + 1).shows(0x71), t.cell(top + 2, left + 1))

            t.key("Esc")
            self.assertEqual(t.wait_exit(), 0)
            # The goodbye lines stay in the shell once the terminal is given back.
            self.assertIn(FAREWELL, t.text())
            self.assertTrue(t.restored(), t.problems())


if __name__ == "__main__":
    harness.main()
