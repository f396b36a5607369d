"""The whole program in a real pseudo-terminal: start-up, the intro and the
instructions, the passage menu, and the way out through the goodbye screen."""

import unittest

import harness
from harness import Terminal

# Texts the program writes, as the screen shows them (storage order).
PAGE_LABEL = "1 'סמ ףד"
FAREWELL = "תוארתהלו םולש"


def Folder():
    """A working directory with the six screen files and two passages."""
    return harness.game_folder({"dogs.txt": ("dogs", "[]בלכ", "^^^"), "books.txt": ("books", "[]רפס", "^^^")})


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
            harness.to_menu(t)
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
            t.wait_screen("menu", chosen=1)
            self.assertTrue(t.cell(top + 3, left + 1).shows(0x0F), t.cell(top + 3, left + 1))
            self.assertTrue(t.cell(top + 2, left + 1).shows(0x71), t.cell(top + 2, left + 1))

            t.key("Esc")
            self.assertEqual(t.wait_exit(), 0)
            # The goodbye lines stay in the shell once the terminal is given back.
            self.assertIn(FAREWELL, t.text())
            self.assertTrue(t.restored(), t.problems())


if __name__ == "__main__":
    harness.main()
