// A refused passage told in its author's terms: each of the loader's
// messages on a small source typed in reading order, with the author's
// line and the characters the refusal is about.
#include "console/console.h"
#include "console/cp862.h"
#include "console/memory_device.h"
#include "passages/loader.h"
#include "support/scene.h"
#include "tools/bidi_text.h"
#include "tools/passage_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestomar {
namespace {

using authoring::convertText;
using authoring::loadOnePassage;
using authoring::locateMistake;
using authoring::SourceMistake;
using authoring::Unconvertible;
using test::TempDir;

// The source's line n (from 1), as code points.
std::u32string sourceLine(const std::string& source, int n) {
    std::string_view rest = source;
    for (int i = 1; i < n; ++i)
        rest.remove_prefix(rest.find('\n') + 1);
    rest = rest.substr(0, rest.find('\n'));
    std::u32string line;
    while (!rest.empty())
        line += takeUtf8(rest);
    return line;
}

std::string utf8Of(const std::u32string& text) {
    std::string out;
    for (char32_t ch : text)
        appendUtf8(out, ch);
    return out;
}

struct Located {
    SourceMistake mistake;
    std::string marked; // the marked characters of the marked line
};

// Converts source, loads it, and locates the loader's refusal.
Located locate(const std::string& source) {
    TempDir dir;
    std::vector<Unconvertible> bad;
    std::string file = convertText(source, bad);
    EXPECT_TRUE(bad.empty());
    auto path = dir.write("PASSAGE.TXT", file);
    MemoryDevice device;
    Console console(device);
    Game game(console);
    std::optional<authoring::PassageRefusal> refusal = loadOnePassage(game, path.string());
    if (!refusal) {
        ADD_FAILURE() << "the loader took the passage";
        return {};
    }
    Located found{locateMistake(source, file, *refusal), ""};
    std::u32string line = sourceLine(source, found.mistake.line);
    if (found.mistake.end <= line.size() && found.mistake.first <= found.mistake.end)
        found.marked =
            utf8Of(line.substr(found.mistake.first, found.mistake.end - found.mistake.first));
    return found;
}

struct MistakeCase {
    const char* name;
    std::string source; // UTF-8 in reading order, the title first
    std::string_view message;
    int line;           // the author's line
    int boardLine;      // the report's
    std::string marked; // what the marked characters say
};

const std::string forty = "אבגדהוזחטיכלמנסעפצקרשתאבגדהוזחטיכלמנסעפצ"; // 40 letters

TEST(SourceMistake, EveryMessageMarksItsLineAndWordInTheAuthorsText) {
    const std::string eighteenMarks(18, '.');
    const std::vector<MistakeCase> cases = {
        {"a word past the line's 40 columns", "כותרת\nטוב[]\nספר[] " + forty + "[]\n", wordTooWide,
         3, 2, forty},
        {"a mark past the line's 40 columns", "כותרת\n" + forty + "[].\n", markTooWide, 2, 1, "."},
        {"a word followed by a mark instead of its group", "כותרת\nספר[] שלום.\n", groupMissing, 2,
         1, "."},
        {"a group with no word before it", "כותרת\nטוב[]\n[טובה] ספר[]\n", groupWithoutWord, 3, 2,
         "[טובה]"},
        {"a second opening bracket inside a group", "כותרת\nטוב[טו[בה]\n", duplicateBracket, 2, 1,
         "["},
        {"a group left open before a line without its @", "כותרת\nטוב[טובה\nספר[]\n",
         missingBracket, 2, 1, "[טובה"},
        {"a group left open on the last line", "כותרת\nספר[]\nטוב[טובה\n", missingBracket, 3, 2,
         "[טובה"},
        {"a group left open before an empty line", "כותרת\nטוב[טובה\n\nספר[]\n", missingBracket, 2,
         1, "[טובה"},
        {"eighteen marks on one line", "כותרת\n" + eighteenMarks + "\n", tooManyItems, 2, 1, "."},
        {"more brace parts than letters", "כותרת\nספר[]\nאב[{}{}{}]\n", tooManyParts, 3, 2, "אב"},
    };
    for (const MistakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Located found = locate(c.source);
        EXPECT_EQ(found.mistake.message, c.message);
        EXPECT_EQ(found.mistake.line, c.line);
        EXPECT_EQ(found.mistake.boardLine, c.boardLine);
        EXPECT_EQ(found.marked, c.marked);
    }
}

TEST(SourceMistake, ContinuationLinesKeepTheAuthorsLineNumbers) {
    // Board line 1 goes on in the author's line 3; the report names board
    // line 1, the author sees line 3.
    Located found = locate("כותרת\nטוב[]\n@ ספר.\n");
    EXPECT_EQ(found.mistake.message, groupMissing);
    EXPECT_EQ(found.mistake.boardLine, 1);
    EXPECT_EQ(found.mistake.line, 3);
    EXPECT_EQ(found.marked, ".");

    // A group that went on into the next line: the loader was reading line
    // 3 when the word of line 3 met its full stop.
    found = locate("כותרת\nטוב[טובה\n@ טובים] ספר.\n");
    EXPECT_EQ(found.mistake.message, groupMissing);
    EXPECT_EQ(found.mistake.line, 3);
    EXPECT_EQ(found.marked, ".");

    // The group of אב closes in line 3 with one brace part too many: the
    // loader gives up after reading line 3, the word stands in line 2.
    found = locate("כותרת\nאב[{}{}\n@ {}]\n");
    EXPECT_EQ(found.mistake.message, tooManyParts);
    EXPECT_EQ(found.mistake.line, 2);
    EXPECT_EQ(found.marked, "אב");
}

TEST(SourceMistake, TheMarkIsWhereTheLoaderMetTheText) {
    // The same mark twice: the loader refuses the first one it meets in
    // reading order, after the word ספר.
    Located found = locate("כותרת\nספר. טוב.\n");
    EXPECT_EQ(found.mistake.line, 2);
    EXPECT_EQ(found.mistake.first, 3u);
    EXPECT_EQ(found.mistake.end, 4u);

    // Eighteen marks: the eighteenth has no slot left.
    found = locate("כותרת\n" + std::string(18, '!') + "\n");
    EXPECT_EQ(found.mistake.first, 17u);

    // A line that starts with blanks and Latin text keeps its reading
    // positions: the refused word is the Hebrew one after "ab".
    found = locate("כותרת\n  ab שלום.\n");
    EXPECT_EQ(found.mistake.message, groupMissing);
    EXPECT_EQ(found.mistake.first, 9u);
    EXPECT_EQ(found.marked, ".");
}

TEST(SourceMistake, TheReportIsTheGamesOwn) {
    Located found = locate("כותרת\nספר[] שלום.\n");
    EXPECT_EQ(found.mistake.report, "mistake in file PASSAGE.TXT in line 1 in word .\r\n" +
                                        cp862(".םולש []רפס") + "\r\n" + "numof letter > 40\r\n");
}

} // namespace
} // namespace kestomar
