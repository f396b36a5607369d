"""Eclipse mode (-E) in a real pseudo-terminal, on the bundled screen files
and a bundled passage with category marks: the eclipse intro and the wide
instructions, the word display options, the eclipse title word at the mode
choice, a game against the computer with the chosen words shown from the
start, the instructions again on F1, and the way out."""

import os
import shutil
import tempfile
import time
import unittest

import harness
from harness import Terminal

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "data")

# Texts as the screen shows them (storage order).
ECLIPSE_NAME = "יוקילה תרודהמ"  # in the intro and in the instructions' heading
INSTRUCTIONS_HEADING = "יוקילה תרודהמ - קחשמה תוארוה"
MENU_HEADING = " : עטק רחב"
PREVIEW_QUESTION = "? קחשמה ינפל עטקה תא תוארל ךנוצרב םאה"
OPTIONS_TITLE = ":םילמה תגצה תרוצ תא רחב"
ONE_OPTION_ONLY = "דבלב תחא תורשפא קר רוחבל רשפא"
ECLIPSE_TITLE_WORD = "פוד-לגרמצ"
NAME_QUESTION = "?ךמש המ !םולש"
COMPUTER_LABEL = "0% : בשחמ"
QUIT_QUESTION = "קחשמהמ תאצל ךנוצרב םאה"

# Attributes of the chooser's text cells and of words shown from the start.
UNDER_CURSOR = 0x1F
SHOWN_CATEGORY = 0x7A  # light green
ALWAYS_SHOWN = 0x76  # brown


class Folder:
    """A working directory with the bundled screen files of both editions and
    the one bundled passage about a dog, whose words carry category marks."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="kestomar-eclipse-")
        for n in range(1, 7):
            for name in ("scr%d" % n, "scr%d.e" % n):
                shutil.copy(os.path.join(DATA, name), self.path)
        os.makedirs(os.path.join(self.path, "TEXT"))
        shutil.copy(os.path.join(DATA, "TEXT", "1-dog.txt"), os.path.join(self.path, "TEXT"))

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def press_until(t, key, condition, timeout=30.0):
    """Presses key until condition holds: the waits of the intro and of the
    instructions drop keys typed before they begin."""
    t.press_until(key, condition, timeout=timeout)


class EclipseGame(unittest.TestCase):
    def setUp(self):
        self.folder = Folder()
        self.addCleanup(self.folder.remove)

    def attr(self, t, row, column):
        """The attribute of the 40-column grid's cell at row, column (from 1)."""
        top, left = t.grid_origin()
        return t.cell(top + row - 1, left + column - 1).attribute

    def shows(self, t, row, column, attribute):
        """The grid's cell at row, column (from 1) looks as one in attribute
        does (a blank by its background)."""
        top, left = t.grid_origin()
        return t.cell(top + row - 1, left + column - 1).shows(attribute)

    def test_display_options_show_the_chosen_category_in_the_game(self):
        with Terminal([harness.program("kestomar"), "-E"], cwd=self.folder.path) as t:
            t.wait_for(ECLIPSE_NAME, timeout=10)
            # The instructions of eclipse mode fill the 80-column screen.
            press_until(t, b" ", INSTRUCTIONS_HEADING)
            self.assertIn(INSTRUCTIONS_HEADING, t.grid_line(1, columns=80))

            press_until(t, b" ", MENU_HEADING)
            t.send(b"\r")
            t.wait_for(PREVIEW_QUESTION)
            t.send(b"k")  # no preview

            # The chooser: option 1 (nouns) under the cursor in the hidden column.
            t.wait_for(OPTIONS_TITLE)
            t.settle()
            self.assertTrue(self.shows(t, 12, 23, UNDER_CURSOR), self.attr(t, 12, 23))
            self.assertEqual(self.attr(t, 12, 26), UNDER_CURSOR)  # the option's first letter
            t.key("Enter")  # nouns shown from the start
            t.wait_for(lambda t: self.shows(t, 12, 8, UNDER_CURSOR))

            # A second category is refused while the first is shown.
            t.key("Down")
            t.key("Enter")
            t.wait_for(lambda t: ONE_OPTION_ONLY in t.grid_line(25))
            # A key cuts the message short; its wait drops keys typed before
            # it begins.
            press_until(t, b" ", lambda t: ONE_OPTION_ONLY not in t.grid_line(25))
            self.assertTrue(self.shows(t, 14, 23, UNDER_CURSOR), self.attr(t, 14, 23))
            self.assertEqual(self.attr(t, 14, 29), UNDER_CURSOR)

            t.key("Esc")
            t.wait_for(lambda t: ECLIPSE_TITLE_WORD in t.grid_line(2))
            t.send(b"3")  # against the computer
            t.wait_for(NAME_QUESTION)
            t.send(b"t\r")
            t.wait_for(lambda t: COMPUTER_LABEL in t.grid_line(1))
            t.settle()

            # Board line 1: the nouns in light green; the prefix letters,
            # marked "&", in brown; the other words still masked.
            line = t.grid_line(3)
            dog = line.index("בלכ") + 1
            self.assertEqual(self.attr(t, 3, dog), SHOWN_CATEGORY, line)
            his_name = line.index("ומשו") + 1  # the stem "ומש" and the prefix "ו"
            self.assertEqual(self.attr(t, 3, his_name), SHOWN_CATEGORY, line)
            self.assertEqual(self.attr(t, 3, his_name + 3), ALWAYS_SHOWN, line)
            to_dani = line.index("xxxל") + 1  # the name masked, its prefix shown
            self.assertEqual(self.attr(t, 3, to_dani + 3), ALWAYS_SHOWN, line)
            self.assertEqual(line.split(), [".xxxx", "ומשו", "xxx", "בלכ", "xxx", "xxxל"])

            # F1 brings the wide instructions back, and a key the game.
            t.key("F1")
            t.wait_for(lambda t: INSTRUCTIONS_HEADING in t.grid_line(1, columns=80))
            press_until(t, b" ", lambda t: COMPUTER_LABEL in t.grid_line(1))

            t.key("Esc")
            t.wait_for(QUIT_QUESTION)
            t.key("F10")
            self.assertEqual(t.wait_exit(timeout=10), 0)
            self.assertTrue(t.restored(), t.problems())


if __name__ == "__main__":
    harness.main()
