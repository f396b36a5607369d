#!/usr/bin/python3
"""web/constants.py reads the values the page shares with the core from the
headers, and stops the web build on a value it cannot read."""
import importlib.util
import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent
module_file = importlib.util.spec_from_file_location("constants", ROOT / "web" / "constants.py")
constants = importlib.util.module_from_spec(module_file)
module_file.loader.exec_module(constants)

KEYS_H = """
enum Key : std::uint8_t {
    keyEnter = 13,
    keyEscape = 0x1B, // Esc
    scanLast = 134
};
"""
DEVICE_H = """
constexpr int screenRows = 25;
inline constexpr std::size_t cellArrayBytes = screenRows * 80u * 2;
inline constexpr std::string_view fileName = "PASSAGE.TXT";
inline constexpr std::string_view longText =
    "a \\"quoted\\" text "
    "over two lines";
inline constexpr std::array<std::uint32_t, 3> palette = {
    0x000000, 0x0000AA, // dark
    0xFFFFFF,
};
inline constexpr char mark = '&';
inline constexpr std::size_t fileLimit = 1 << 20;
inline constexpr std::string_view countLabel = ": עטקב    םילמ    כ\\"הס";
inline constexpr std::string_view rowLabel = "      ןוכנ תרתפש םילמ רפסמ";
inline constexpr std::string_view numberedLabel = "2 קלח";
inline constexpr std::string_view latinLabel = "F1 שקה";
constexpr int notAValue = helper(3);
void keepCount() {
    count = 7;
}
"""


class ConstantsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        (self.root / "console").mkdir()
        (self.root / "console" / "keys.h").write_text(KEYS_H)
        (self.root / "console" / "device.h").write_text(DEVICE_H)

    def tearDown(self):
        self.folder.cleanup()

    def generate(self, *names):
        return constants.constants_js(self.root, {name: "meaning" for name in names})

    def test_values_are_read_as_the_core_defines_them(self):
        cases = [
            ("keyEnter", "13", "console/keys.h"),
            ("keyEscape", "27", "console/keys.h"),  # hex, with a comment after it
            ("scanLast", "134", "console/keys.h"),  # the last enumerator, no comma
            ("screenRows", "25", "console/device.h"),
            ("cellArrayBytes", "4000", "console/device.h"),  # from a name defined before it
            ("fileName", '"PASSAGE.TXT"', "console/device.h"),
            ("longText", '"a \\"quoted\\" text over two lines"', "console/device.h"),  # literals joined
            ("palette", "[0, 170, 16777215]", "console/device.h"),  # a list over lines, a comment in it
            ("mark", '"&"', "console/device.h"),  # a character, as a text
            ("fileLimit", "1048576", "console/device.h"),  # a shift
        ]
        text = self.generate(*[name for name, _, _ in cases])
        for name, value, header in cases:
            with self.subTest(name=name):
                self.assertIn(f"export const {name} = {value}; // meaning ({header})\n", text)

    def test_screen_order_texts_are_given_in_reading_order(self):
        # the blanks that align the report's columns made one, the colon
        # before its figure dropped, the abbreviation's quote kept in place
        cases = [
            ("countLabel", '"סה\\"כ מלים בקטע"'),
            ("rowLabel", '"מספר מלים שפתרת נכון"'),
        ]
        names = [name for name, _ in cases]
        text = constants.constants_js(self.root, {name: "meaning" for name in names}, frozenset(names))
        for name, value in cases:
            with self.subTest(name=name):
                self.assertIn(f"export const {name} = {value}; // meaning (console/device.h, in reading order)\n", text)

    def test_a_text_that_turning_around_would_misplace_stops_the_build(self):
        # a number or a Latin word keeps its own order inside a Hebrew line
        for name in ("numberedLabel", "latinLabel"):
            with self.subTest(name=name):
                with self.assertRaises(SystemExit) as stop:
                    constants.constants_js(self.root, {name: "meaning"}, frozenset([name]))
                self.assertIn(f"{name} (console/device.h)", str(stop.exception.code))
                self.assertIn("no Hebrew text the page can read in reading order", str(stop.exception.code))

    def test_a_name_not_read_stops_the_build_and_is_named(self):
        (self.root / "web").mkdir()
        (self.root / "web" / "again.h").write_text("constexpr int keyEnter = 10;\n")
        cases = [
            ("keyMissing", "keyMissing: defined in no header"),
            ("keyEnter", "keyEnter: defined in console/keys.h, web/again.h"),
            ("notAValue", "notAValue (console/device.h): helper(3) is no value"),
            ("count", "count: defined in no header"),  # an assignment in a body defines nothing
        ]
        for name, message in cases:
            with self.subTest(name=name):
                with self.assertRaises(SystemExit) as stop:
                    self.generate("screenRows", name)
                self.assertIn(message, str(stop.exception.code))

    def test_the_tree_defines_every_value_the_page_takes(self):
        text = constants.constants_js(ROOT, constants.NAMES, constants.READING_ORDER)
        for name in constants.NAMES:
            self.assertIn(f"export const {name} = ", text)


if __name__ == "__main__":
    sys.exit(unittest.main())
