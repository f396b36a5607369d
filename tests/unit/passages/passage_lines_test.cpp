// Where a passage file's lines fall: its line ends, the board lines that
// "@" and open answer groups join, the end line, the lines past the board's
// 20 and the closing text; and the loader reading them just so.
#include "passages/loader.h"
#include "passages/passage_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace kestomar {
namespace {

// The expected lines are views of string literals, which live as long as the program, so copying a
// case into the vector leaves them valid.
struct LineEndCase {
    const char* name;
    std::string bytes;
    std::vector<std::string_view> lines;
};

// CR LF is one line end but LF CR is two, so "a\n\rb" gives an empty line between "a" and "b". A
// line end closes a line and does not open one: "a\r\n\r\n\n" holds three ends and gives three
// lines, "a" and two empty ones.
TEST(FileLines, SplitAtEveryLineEndTheGameKnowsAndStopAtTheEndByte) {
    // Some literals are cut in two after \x1A because a hex escape takes in every hex digit that
    // follows it: "\x1Acd" would be read as one oversized escape.
    const std::vector<LineEndCase> cases = {
        {"CR", "a\rb", {"a", "b"}},
        {"CR LF", "a\r\nb", {"a", "b"}},
        {"LF", "a\nb", {"a", "b"}},
        {"LF then CR: two line ends", "a\n\rb", {"a", "", "b"}},
        {"two CRs", "a\r\rb", {"a", "", "b"}},
        {"a last line end adds no line", "a\r\n", {"a"}},
        {"empty lines at the end", "a\r\n\r\n\n", {"a", "", ""}},
        {"end byte inside a line",
         "ab\x1A"
         "cd\r\ne",
         {"ab"}},
        {"end byte first",
         "\x1A"
         "a\r\nb",
         {}},
        {"nothing", "", {}},
        {"mixed", "t\r\nx\ry\nz\x1A\r\nw", {"t", "x", "y", "z"}},
    };
    for (const LineEndCase& c : cases)
        EXPECT_EQ(fileLines(c.bytes), c.lines) << c.name;
}

// ASCII stands in for CP862: digits are word characters, so "[]1" is a word
// with an empty answer group.
struct LayoutCase {
    const char* name;
    std::vector<std::string> lines; // the title first
    std::vector<std::vector<int>> board;
    // The file line whose "^^^" ends the passage for the loader, 0 when none does. It can be 0
    // while closing text is still expected, since the two searches differ.
    int endLine;
    // File lines left over once the board is full; blank ones are not listed.
    std::vector<int> unread;
    std::vector<std::string_view> closing;
};

std::vector<std::string> repeated(const std::string& line, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), line);
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

std::vector<std::vector<int>> oneLineEach(int from, int to) {
    std::vector<std::vector<int>> board;
    for (int n = from; n <= to; ++n)
        board.push_back({n});
    return board;
}

std::vector<LayoutCase> layoutCases() {
    // Blanks at a line's left end take no columns; "^^^" stands just past
    // the characters the loader reads.
    const std::string pastTheLimit = std::string(lineLimit - 3, ' ') + "[]1^^^";
    std::vector<std::vector<int>> lastJoined = oneLineEach(2, 20);
    lastJoined.push_back({21, 22});
    return {
        {"a passage and its closing text",
         {"T", "[]1", "[]2", "^^^", "end one", "end two"},
         {{2}, {3}},
         4,
         {},
         {"end one", "end two"}},
        {"a line ended by @ carries the one before on",
         {"T", "[]1", "[]2@", "[]3", "^^^"},
         {{2, 3}, {4}},
         5,
         {},
         {}},
        {"@ on the first passage line starts board line 1",
         {"T", "[]1@", "[]2"},
         {{2}, {3}},
         0,
         {},
         {}},
        {"@ after an empty line carries the empty line on", {"T", "", "[]2@"}, {{2, 3}}, 0, {}, {}},
        {"an open group takes the next line, closed there",
         {"T", "a]1", "[b@", "[]2"},
         {{2, 3}, {4}},
         0,
         {},
         {}},
        {"an open group ends at the left end of the next line",
         {"T", "a]1", "b@", "[]2"},
         {{2, 3}, {4}},
         0,
         {},
         {}},
        {"^^^ after text ends the passage before that text",
         {"T", "[]1", "[]2^^^", "c"},
         {{2}},
         3,
         {},
         {"c"}},
        {"^^^ in the title ends nothing for the loader, the closing text for the report",
         {"T^^^", "[]1", "c"},
         {{2}, {3}},
         0,
         {},
         {"[]1", "c"}},
        {"^^^ past the loader's 80 characters ends the closing text's search only",
         {"T", pastTheLimit, "[]2", "c"},
         {{2}, {3}, {4}},
         0,
         {},
         {"[]2", "c"}},
        {"the lines after the 20th board line are unread, blank ones not counted",
         joined({{"T"}, repeated("[]1", 21), {"", "[]2", "^^^", "c"}}),
         oneLineEach(2, 21),
         0,
         {22, 24},
         {"c"}},
        {"a line that would carry the 20th on is unread",
         joined({{"T"}, repeated("[]1", 20), {"[]2@"}}),
         oneLineEach(2, 21),
         0,
         {22},
         {}},
        {"the rest of a group opened on the 20th board line is read",
         joined({{"T"}, repeated("[]1", 19), {"a]1", "[b@", "[]3"}}),
         lastJoined,
         0,
         {23},
         {}},
    };
}

// The last line gets a line end too, which adds no line, so file line n is lines[n - 1].
std::string fileOf(const std::vector<std::string>& lines, std::string_view lineEnd) {
    std::string file;
    for (const std::string& line : lines)
        (file += line) += lineEnd;
    return file;
}

TEST(PassageLayout, PlacesEveryLineWhereTheLoaderAndTheReportTakeIt) {
    for (const LayoutCase& c : layoutCases())
        for (std::string_view lineEnd : {"\r\n", "\r", "\n"}) {
            SCOPED_TRACE(std::string(c.name) + (lineEnd == "\r\n" ? ", CR LF"
                                                : lineEnd == "\r" ? ", CR"
                                                                  : ", LF"));
            const std::string file = fileOf(c.lines, lineEnd);
            const PassageLayout layout = passageLayout(file);
            // Entry 0 of boardFileLines is skipped because board lines are counted from 1.
            std::vector<std::vector<int>> board(layout.boardFileLines.begin() + 1,
                                                layout.boardFileLines.end());
            EXPECT_EQ(board, c.board);
            EXPECT_EQ(layout.endLine, c.endLine);
            EXPECT_EQ(layout.unreadLines, c.unread);
            EXPECT_EQ(layout.closingLines(), c.closing);
        }
}

// The board line the layout puts a file line on.
int boardLineOf(const PassageLayout& layout, int fileLine) {
    for (int b = 1; b <= layout.boardLinesFilled(); ++b)
        for (int n : layout.boardFileLines[static_cast<std::size_t>(b)])
            if (n == fileLine) return b;
    // Board lines start at 1, so 0 stands for a file line that is on none of them.
    return 0;
}

TEST(PassageLayout, TheLoaderReadsTheLinesTheLayoutPlacesAndNoOthers) {
    // A group with no word before it is refused in whatever line the loader
    // reads it, and the refusal names the board line it was filling; in a
    // line the loader never reads it changes nothing.
    for (const LayoutCase& c : layoutCases()) {
        SCOPED_TRACE(c.name);
        const std::string file = fileOf(c.lines, "\r\n");
        const PassageLayout layout = passageLayout(file);
        const PassageLoad whole = loadPassage(file);
        // The unchanged passage has to load, or a refusal below could not be put down to the one
        // line changed.
        ASSERT_TRUE(std::holds_alternative<LoadedPassage>(whole));
        for (int n : layout.readLines()) {
            // Overwriting the end line would remove its "^^^" and let the passage run on into the
            // closing text.
            if (n == layout.endLine) continue;
            // A fresh copy each time, so that just one line differs from the passage that loads.
            std::vector<std::string> lines = c.lines;
            std::string& line = lines[static_cast<std::size_t>(n - 1)];
            line = carriesOn(line) ? "[]@" : "[]";
            const PassageLoad load = loadPassage(fileOf(lines, "\r\n"));
            const auto* refused = std::get_if<PassageError>(&load);
            ASSERT_NE(refused, nullptr) << "file line " << n;
            EXPECT_EQ(refused->fileLine, n);
            EXPECT_EQ(refused->boardLine, boardLineOf(layout, n)) << "file line " << n;
        }
        std::vector<int> notRead = layout.unreadLines;
        for (std::size_t i = layout.closingFrom; i < c.lines.size(); ++i)
            if (layout.endLine != 0) notRead.push_back(static_cast<int>(i + 1));
        for (int n : notRead) {
            std::vector<std::string> lines = c.lines;
            // No "@" is needed here: with the board full, the line is unread whether it carries on
            // or starts a line of its own.
            lines[static_cast<std::size_t>(n - 1)] = "[]";
            const PassageLoad load = loadPassage(fileOf(lines, "\r\n"));
            const auto* loaded = std::get_if<LoadedPassage>(&load);
            ASSERT_NE(loaded, nullptr) << "file line " << n;
            // Loading is not enough: equal line and word counts show that the changed line added
            // nothing to the board.
            EXPECT_EQ(loaded->board.linesUsed(), std::get<LoadedPassage>(whole).board.linesUsed());
            EXPECT_EQ(loaded->wordsToFind, std::get<LoadedPassage>(whole).wordsToFind);
        }
    }
}

} // namespace
} // namespace kestomar
