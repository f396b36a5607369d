// Reading order and screen order. The game keeps Hebrew in the order of the
// screen cells, left to right; an author types it in reading order. The
// layout between the two is GNU FriBidi's, on a right-to-left paragraph,
// here and in the web edition alike (which compiles FriBidi with the rest).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar::authoring {

// A character the game's code page cannot hold, where the author typed it:
// line and column from 1, the column counted in characters of reading order.
struct Unconvertible {
    int line = 0;
    int column = 0;
    char32_t character = 0;
};

// One line laid out on a right-to-left screen line, mirrored characters
// replaced by their mirror images. Laying out a screen line gives its
// reading order back.
std::u32string layOutRightToLeft(const std::u32string& logical);

// For each cell of that laid-out line, from the left, the position in
// logical of the character it shows.
std::vector<std::size_t> readingPositions(const std::u32string& logical);

// One line in reading order (UTF-8, no line end) as the screen shows it:
// right-to-left base direction, brackets mirrored. Characters without a
// CP862 form are reported in bad (with the given line number) and left out.
std::string visualLine(std::string_view utf8Line, int lineNumber, std::vector<Unconvertible>& bad);

// A whole UTF-8 text as the CP862 file the game reads, every line ended by
// CR LF. bad lists every character that could not be converted; the result
// is then not to be written anywhere.
std::string convertText(std::string_view utf8, std::vector<Unconvertible>& bad);

// A CP862 file in reading order as UTF-8, lines ended by LF; the inverse of
// convertText for the texts the game uses. The file ends where the game
// stops reading it (a 0x1A byte).
std::string showText(std::string_view cp862File);

} // namespace kestomar::authoring
