"""A short one-player game in a pseudo-terminal, from the passage menu to
the end-of-game report, played with the keys a player would press."""

import unittest

import harness
from harness import Terminal

# Reads: a good book. Book stands at columns 38..40, good at 34..36.
PASSAGE = "[]בוט []רפס"


class ShortGame(unittest.TestCase):
    def setUp(self):
        folder = harness.game_folder({"books.txt": ("books", PASSAGE, "^^^", "a good book")})
        self.addCleanup(folder.remove)
        self.dir = folder.path

    def attribute(self, t, row, column):
        top, left = t.grid_origin()
        return t.cell(top + row - 1, left + column - 1).attribute

    def test_guessing_both_words_ends_in_the_report(self):
        with Terminal([harness.program("kestomar")], cwd=self.dir) as t:
            harness.to_name(t)  # one player
            self.assertIn("screen 6", t.text())
            t.send(b"sbh\r")  # the name, in the layout's letters
            t.wait_screen("guessLine", chosen=1)
            self.assertTrue(t.grid_line(3).endswith("xxx xxx"), t.dump())
            self.assertTrue(t.grid_line(1).startswith(" 0%:ינד"), t.dump())

            # The book: blinking white while announced, then steady white.
            t.send(b"xpr\r")  # samekh, pe, resh: typed in reading order
            t.wait_for(lambda t: t.grid_line(3).endswith("xxx רפס"), timeout=5)
            t.wait_for(lambda t: self.attribute(t, 3, 38) == 0x7F, timeout=5)
            t.wait_for(lambda t: t.grid_line(1).startswith(" 50%"), timeout=5)

            # Good, the last word: the game ends with both words in yellow.
            t.wait_screen("guessLine", chosen=1)
            t.send(b"yuc\r")  # tet, vav, bet
            t.wait_screen("finalBoard")
            self.assertTrue(t.grid_line(3).endswith("בוט רפס"), t.dump())
            for column in (34, 38):
                self.assertEqual(self.attribute(t, 3, column), 0x7E, t.dump())
            self.assertTrue(t.grid_line(1).startswith(" 100%"), t.dump())

            t.send(b" ")
            t.wait_screen("report")
            self.assertIn("a good book", t.grid_line(3))
            self.assertEqual(t.grid_line(11), "=" * 40)
            self.assertEqual(t.grid_line(12)[1:4], "  2")  # words guessed
            self.assertEqual(t.grid_line(14)[1:4], "  0")  # wrong guesses
            self.assertEqual(t.grid_line(22)[1:5], "100%")
            self.assertEqual(t.grid_line(5)[5:8], "  2")  # words in the passage

            # A key after the report: the next game begins at the menu.
            t.send(b" ")
            t.wait_screen("menu", chosen=0)
            self.assertIn("books", t.grid_line(3))
            t.key("Esc")
            self.assertEqual(t.wait_exit(), 0)
            self.assertTrue(t.restored(), t.problems())

    def test_keys_of_a_hebrew_system_layout_are_taken_as_typed(self):
        with Terminal([harness.program("kestomar")], cwd=self.dir) as t:
            harness.to_name(t)  # one player
            # Dalet, final nun and a full stop from a Hebrew layout, then the
            # same two keys on the Latin one: dalet and final tsadi.
            t.send("דן.".encode())
            t.send(b"s.\r")
            t.wait_screen("guessLine", chosen=1)
            self.assertTrue(t.grid_line(1).startswith(" 0%:ץד.ןד"), t.dump())
            t.send(harness.KEYS["CtrlC"])
            self.assertEqual(t.wait_exit(), 255)



class ANumberInThePassage(unittest.TestCase):
    """A year hidden in the passage, typed as it reads: its digits keep
    their order in the guess line, so the year is found."""

    def setUp(self):
        # Reads: the book of 1948. The year stands at columns 35..38.
        folder = harness.game_folder({"year.txt": ("a year", "[]1948 []רפס", "^^^", "a year")})
        self.addCleanup(folder.remove)
        self.dir = folder.path

    def test_a_year_typed_in_reading_order_is_found(self):
        with Terminal([harness.program("kestomar")], cwd=self.dir) as t:
            harness.to_name(t)
            t.send(b"sbh\r")
            t.wait_screen("guessLine", chosen=1)
            self.assertTrue(t.grid_line(3).endswith("xxxx xxx"), t.dump())
            t.send(b"194")
            t.wait_for(lambda t: t.grid_line(24)[22:25] == "194", timeout=5)
            t.send(b"8\r")
            t.wait_for(lambda t: t.grid_line(3).endswith("1948 xxx"), timeout=5)
            t.wait_for(lambda t: t.grid_line(1).startswith(" 50%"), timeout=5)
            t.send(harness.KEYS["CtrlC"])
            self.assertEqual(t.wait_exit(), 255)


if __name__ == "__main__":
    harness.main()
