// Where the lines of a passage file fall: the title, the board's lines
// (a line ended by "@" carries on the board line before it, an answer
// group left open takes the next line with it), the lines past the
// board's 20, the line that ends the passage, and the closing text the
// end-of-game report shows. The loader, the authors' tools and the
// workshop all place a file's lines through here.
#pragma once

#include "passages/board.h"
#include "passages/text_file.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kestomar {

// The characters of a file line the loader reads; the rest of a longer
// line, its start in reading order, never reaches the board.
inline constexpr std::size_t lineLimit = 80;

// A passage line that holds it ends the passage; the report shows the
// lines after the first line that holds it.
inline constexpr std::string_view passageEndMark = "^^^";

// As the last (rightmost) character of a passage line: the line carries on
// the board line before it. In the line after an open answer group it
// marks where the group goes on.
inline constexpr char continuationMark = '@';

// The characters of a line the end-of-game report reads when it looks for
// the end of the passage and writes a closing line.
inline constexpr std::size_t reportLineLimit = 255;

// The report writes the first three closing lines, each cut to its last 37
// characters as stored (its first 37 in reading order) and right-aligned.
inline constexpr std::size_t closingLinesWritten = 3;
inline constexpr std::size_t closingLineWidth = 37;

// Whether a line (as the reader cut it) ends the passage.
bool endsPassage(std::string_view line);

// Whether a passage line, cut to lineLimit, carries on the board line
// before it.
bool carriesOn(std::string_view line);

// Whether an answer group is still open at the left end of a stored line
// (its end in reading order), reading from the right as the loader does:
// "]" opens a group, "[" closes it. open: whether one was open at its
// right end.
bool groupLeftOpen(std::string_view line, bool open);

// A line of nothing but blanks.
bool isBlankLine(std::string_view line);

// A stored line without the blanks at its right end, its start in reading
// order, as the screens trim a text before they cut it.
std::string_view rightTrimmed(std::string_view line);

struct PassageLayout {
    // Every line of the file as fileLines splits it, the title first.
    std::vector<std::string_view> lines;
    // For each board line (from 1; entry 0 empty) the file lines (from 1,
    // the title being 1) that fill it, in the order the loader reads them.
    std::vector<std::vector<int>> boardFileLines;
    // The file line whose "^^^" ends the passage for the loader; 0 when the
    // file or the board ends first.
    int endLine = 0;
    // The file lines the loader never reads because the board's lines are
    // full: from the first such line to the line that holds "^^^", blank
    // lines left out.
    std::vector<int> unreadLines;
    // The index in lines of the first closing line, as the report finds it;
    // lines.size() when there is none.
    std::size_t closingFrom = 0;

    // The file lines the loader reads after the title, in order: the board's
    // and the end line.
    [[nodiscard]] std::vector<int> readLines() const;
    // The closing text: every line after the report's "^^^" line.
    [[nodiscard]] std::vector<std::string_view> closingLines() const;
    // Whether some line the loader places or leaves out holds more than
    // blanks.
    [[nodiscard]] bool hasPassageText() const;
    // How many board lines the file's lines fill.
    [[nodiscard]] int boardLinesFilled() const {
        return static_cast<int>(boardFileLines.size()) - 1;
    }
};

// Places the lines of a game file (CP862, screen order). The layout's lines
// are views of gameFile, which must outlive it.
PassageLayout passageLayout(std::string_view gameFile);

} // namespace kestomar
