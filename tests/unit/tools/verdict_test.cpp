// A refused passage told in its author's terms: each of the loader's
// messages on a small source typed in reading order, with the author's
// line and the characters the refusal is about, as the verdict gives them.
#include "console/cp862.h"
#include "passages/loader.h"
#include "tools/source_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestomar {
namespace {

using authoring::checkSource;
using authoring::SourceMark;
using authoring::Verdict;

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
    Verdict verdict;
    SourceMark mark;
    std::string_view message; // the loader's, as the report's last line has it
    int boardLine = 0;        // the report's
    std::string marked;       // the marked characters of the marked line
};

// Checks source, which the loader must refuse, and what the verdict marks.
Located locate(const std::string& source) {
    Located found{checkSource(source), {}, {}, 0, ""};
    if (!found.verdict.refusal) {
        ADD_FAILURE() << "the loader took the passage";
        return found;
    }
    found.mark = found.verdict.mark;
    found.message = found.verdict.refusal->message();
    found.boardLine = found.verdict.refusal->boardLine;
    std::u32string line = sourceLine(source, found.mark.line);
    if (found.mark.end <= line.size() && found.mark.first <= found.mark.end)
        found.marked = utf8Of(line.substr(found.mark.first, found.mark.end - found.mark.first));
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

TEST(Verdict, EveryMessageMarksItsLineAndWordInTheAuthorsText) {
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
        EXPECT_EQ(found.message, c.message);
        EXPECT_EQ(found.mark.line, c.line);
        EXPECT_EQ(found.boardLine, c.boardLine);
        EXPECT_EQ(found.marked, c.marked);
    }
}

TEST(Verdict, ContinuationLinesKeepTheAuthorsLineNumbers) {
    // Board line 1 goes on in the author's line 3; the report names board
    // line 1, the author sees line 3.
    Located found = locate("כותרת\nטוב[]\n@ ספר.\n");
    EXPECT_EQ(found.message, groupMissing);
    EXPECT_EQ(found.boardLine, 1);
    EXPECT_EQ(found.mark.line, 3);
    EXPECT_EQ(found.marked, ".");

    // A group that went on into the next line: the loader was reading line
    // 3 when the word of line 3 met its full stop.
    found = locate("כותרת\nטוב[טובה\n@ טובים] ספר.\n");
    EXPECT_EQ(found.message, groupMissing);
    EXPECT_EQ(found.mark.line, 3);
    EXPECT_EQ(found.marked, ".");

    // The group of אב closes in line 3 with one brace part too many: the
    // loader gives up after reading line 3, the word stands in line 2.
    found = locate("כותרת\nאב[{}{}\n@ {}]\n");
    EXPECT_EQ(found.message, tooManyParts);
    EXPECT_EQ(found.mark.line, 2);
    EXPECT_EQ(found.marked, "אב");
}

TEST(Verdict, TheMarkIsWhereTheLoaderMetTheText) {
    // The same mark twice: the loader refuses the first one it meets in
    // reading order, after the word ספר.
    Located found = locate("כותרת\nספר. טוב.\n");
    EXPECT_EQ(found.mark.line, 2);
    EXPECT_EQ(found.mark.first, 3u);
    EXPECT_EQ(found.mark.end, 4u);

    // Eighteen marks: the eighteenth has no slot left.
    found = locate("כותרת\n" + std::string(18, '!') + "\n");
    EXPECT_EQ(found.mark.first, 17u);

    // A line that starts with blanks and Latin text keeps its reading
    // positions: the refused word is the Hebrew one after "ab".
    found = locate("כותרת\n  ab שלום.\n");
    EXPECT_EQ(found.message, groupMissing);
    EXPECT_EQ(found.mark.first, 9u);
    EXPECT_EQ(found.marked, ".");
}

TEST(Verdict, TheReportIsTheGamesOwnAndTheHintTheTools) {
    Located found = locate("כותרת\nספר[] שלום.\n");
    ASSERT_TRUE(found.verdict.refusal);
    EXPECT_EQ("mistake in file PASSAGE.TXT" + passageErrorText(*found.verdict.refusal),
              "mistake in file PASSAGE.TXT in line 1 in word .\r\n" + cp862(".םולש []רפס") +
                  "\r\n" + "numof letter > 40\r\n");
    ASSERT_EQ(found.verdict.errors.size(), 1u);
    EXPECT_NE(found.verdict.errors[0].hint.find("answer group"), std::string::npos);
    EXPECT_FALSE(found.verdict.passage);
}

} // namespace
} // namespace kestomar
