// The conversion the web edition compiles in, without FriBidi, against the
// authoring tool's: the same bytes for every bundled source and for lines
// that exercise each rule of the layout.
#include "console/cp862.h"
#include "support/read_file.h"
#include "tools/kestomar_text.h"
#include "tools/reading_order.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace kestomar {
namespace {

using test::readFile;

namespace fs = std::filesystem;
using authoring::convertReadingOrder;
using authoring::convertText;
using authoring::Unconvertible;

TEST(ReadingOrder, EveryBundledSourceConvertsAsTheToolConvertsIt) {
    const fs::path sources = fs::path(KESTOMAR_SOURCE_DIR) / "data" / "source";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string text = readFile(entry.path());
        std::vector<Unconvertible> toolBad;
        std::vector<Unconvertible> ownBad;
        EXPECT_EQ(convertReadingOrder(text, ownBad), convertText(text, toolBad)) << entry.path();
        EXPECT_EQ(ownBad.size(), toolBad.size()) << entry.path();
    }
    EXPECT_GT(files, 10);
}

// Lines that each lean on one rule: numbers and their separators and
// terminators, Latin runs, brackets, blanks at the ends, mirrored marks.
TEST(ReadingOrder, LinesLaidOutAsFriBidiLaysThemOut) {
    const char* lines[] = {
        "שלום עולם",
        "בשנת 1948 קמה",
        "מחיר 12.50 ש\"ח, או 3,000 $",
        "10% הנחה ו-5+3=8",
        "-5 מעלות, 2-3 ימים",
        "שם: Tom Sawyer, גיל 12 שנים",
        "abc 123 def",
        "(א) [ב] {ג}",
        "מילה (word) מילה",
        "Latin (עברית) Latin",
        "(abc) עברית",
        "עברית (abc",
        "א(ב(ג)ד)ה) (",
        "  רווחים בסוף   ",
        "\tטאב\tבאמצע",
        "«ציטוט» ≤ 5 ≥",
        "^^^",
        "אבג #12 $7 °30 ±2",
        "a/b 1/2 א/ב 1:30 א:ב",
        "²3 α β 1² א",
        // A paragraph separator inside a line (a file with CR line ends):
        // what follows it is laid out as a paragraph of its own.
        "אב\rab",
        "x\ry z",
        "א\r@ ב",
        "א\rב @",
        "א\rב @\rג",
        "a\rב @",
        "א\r1 ב",
        "א\rב 1",
        "א\r(ב) @",
        "א\r\"ב\" a",
        "א\x1Cב a",
        // Control bytes with no direction of their own, in both parts.
        "ab\x01אב",
        "a\x01"
        "b",
        "א \x01",
        "\x01א",
        "אב\x1Cו\x06\x01"
        "a",
        "ו\x06\x01"
        "a",
        "א\x1Cב\x06",
        "a\x01\x1C"
        "b",
        // Several separators: all after the first is one paragraph.
        "א\rב\" @\rא\"",
        "א\rב @\r"
        "a",
        "א\ra @\r"
        "a",
        "א\ra\rב ",
        "א\ra\rb\"",
        "א\r\"ב\r"
        "a",
        "a\r\"ב\r\"a",
        "",
    };
    for (const char* line : lines) {
        std::vector<Unconvertible> toolBad;
        std::vector<Unconvertible> ownBad;
        EXPECT_EQ(utf8FromCp862(convertReadingOrder(line, ownBad)),
                  utf8FromCp862(convertText(line, toolBad)))
            << line;
    }
}

// Random lines over characters of every class the code page holds.
TEST(ReadingOrder, RandomLinesLaidOutAsFriBidiLaysThemOut) {
    const std::u32string alphabet =
        U"אבגדהוזחטיכלמנסעפצקרשת abcXYZ0123456789 +-,.:/#$%\u00A2\u00A3\u00B0\u00B1\u00A0"
        U"()[]{}<>\u00AB\u00BB\u2264\u2265!?\"'*&;=^_`|~"
        U"\t\u2500\u2551\u263A\u2192\u00B2\u03B1\u00E1";
    std::mt19937 random(12);
    for (int n = 0; n < 3000; ++n) {
        std::string line;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i)
            appendUtf8(line, alphabet[random() % alphabet.size()]);
        std::vector<Unconvertible> toolBad;
        std::vector<Unconvertible> ownBad;
        ASSERT_EQ(utf8FromCp862(convertReadingOrder(line, ownBad)),
                  utf8FromCp862(convertText(line, toolBad)))
            << line;
    }
}

TEST(ReadingOrder, CharactersOutsideTheCodePageAreReportedWhereTyped) {
    std::vector<Unconvertible> bad;
    convertReadingOrder("אב\nגé ד\u05B0", bad);
    ASSERT_EQ(bad.size(), 2U);
    EXPECT_EQ(bad[0].line, 2);
    EXPECT_EQ(bad[0].column, 2);
    EXPECT_EQ(bad[0].character, U'\u00E9');
    EXPECT_EQ(bad[1].column, 5);
}

TEST(ReadingOrder, ControlCharactersAreFoundWhereTyped) {
    using authoring::firstControlCharacter;
    // CR, LF and CR LF end lines, as in the game's files.
    EXPECT_FALSE(firstControlCharacter("אב\tגד\r\nה\n"));
    EXPECT_FALSE(firstControlCharacter("אב\nגד\rה"));
    auto afterCr = firstControlCharacter("אב\nגד\rה\x1B");
    ASSERT_TRUE(afterCr);
    EXPECT_EQ(afterCr->line, 3);
    EXPECT_EQ(afterCr->column, 2);
    EXPECT_EQ(afterCr->character, U'\x1B');
    auto stray = firstControlCharacter("a\x01");
    ASSERT_TRUE(stray);
    EXPECT_EQ(stray->column, 2);
    EXPECT_TRUE(firstControlCharacter("\x7F"));
}

} // namespace
} // namespace kestomar
