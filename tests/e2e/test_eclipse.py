"""Eclipse mode (-E) in a real pseudo-terminal, on the bundled screen files
and a bundled passage with category marks: the eclipse intro and the wide
instructions, the word display options, the eclipse title word at the mode
choice, a game against the computer with the chosen words shown from the
start, the instructions again on F1, and the way out."""

import os
import shutil
import tempfile
import unittest

import harness
from harness import Terminal

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "data")

# Texts of the bundled screen files and of the chooser, as the screen shows
# them (storage order).
ECLIPSE_NAME = "יוקילה תרודהמ"  # in the intro and in the instructions' heading
INSTRUCTIONS_HEADING = "יוקילה תרודהמ - קחשמה תוארוה"
ONE_OPTION_ONLY = "דבלב תחא תורשפא קר רוחבל רשפא"
ECLIPSE_TITLE_WORD = "פוד-לגרמצ"
NAME_QUESTION = "?ךמש המ !םולש"
COMPUTER_LABEL = "0% : בשחמ"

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
            t.wait_screen("intro", "timed", waitMs=50, timeout=20)
            t.send(b" ")
            # The instructions of eclipse mode fill the 80-column screen.
            t.wait_screen("instructions")
            self.assertIn(INSTRUCTIONS_HEADING, t.grid_line(1, columns=80))

            t.send(b" ")
            t.wait_screen("menu")
            t.send(b"\r")
            t.wait_screen("previewQuestion")
            t.send(b"k")  # no preview

            # The chooser: option 1 (nouns) under the cursor in the hidden column.
            t.wait_screen("displayOptions", chosen=0, column=23)
            self.assertTrue(self.shows(t, 12, 23, UNDER_CURSOR), self.attr(t, 12, 23))
            self.assertEqual(self.attr(t, 12, 26), UNDER_CURSOR)  # the option's first letter
            t.key("Enter")  # nouns shown from the start
            t.wait_screen("displayOptions", chosen=0, column=8)
            self.assertTrue(self.shows(t, 12, 8, UNDER_CURSOR), self.attr(t, 12, 8))

            # A second category is refused while the first is shown: the
            # refusal waits for a key or for its time.
            t.key("Down")
            t.wait_screen("displayOptions", chosen=1)
            t.key("Enter")
            t.wait_screen("displayOptions", "timed", waitMs=50, chosen=1)
            self.assertIn(ONE_OPTION_ONLY, t.grid_line(25))
            t.send(b" ")  # cuts the refusal short
            t.wait_screen("displayOptions", chosen=1, column=23)
            self.assertNotIn(ONE_OPTION_ONLY, t.grid_line(25))
            self.assertTrue(self.shows(t, 14, 23, UNDER_CURSOR), self.attr(t, 14, 23))
            self.assertEqual(self.attr(t, 14, 29), UNDER_CURSOR)

            t.key("Esc")
            t.wait_screen("modeChoice")
            self.assertIn(ECLIPSE_TITLE_WORD, t.grid_line(2))
            t.send(b"3")  # against the computer
            t.wait_screen("names", chosen=1)
            self.assertIn(NAME_QUESTION, t.text())
            t.send(b"t\r")
            t.wait_screen("guessLine", chosen=1)
            self.assertIn(COMPUTER_LABEL, t.grid_line(1))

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

            # F1 brings the wide instructions back for a time, and a key the game.
            t.key("F1")
            t.wait_screen("instructions", "timed", waitMs=50)
            self.assertIn(INSTRUCTIONS_HEADING, t.grid_line(1, columns=80))
            t.send(b" ")
            t.wait_screen("guessLine", chosen=1)
            self.assertIn(COMPUTER_LABEL, t.grid_line(1))

            t.key("Esc")
            t.wait_screen("quitPrompt")
            t.key("F10")
            self.assertEqual(t.wait_exit(timeout=10), 0)
            self.assertEqual(t.described()["screen"], "finalText")
            self.assertTrue(t.restored(), t.problems())


if __name__ == "__main__":
    harness.main()
