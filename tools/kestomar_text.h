// kestomar-text, the passage author's tool: passages and screen files are
// typed in UTF-8 in reading order and stored by the game in CP862 in the
// order the screen shows them. The tool converts between the two and runs
// the game's own loader over a passage to say whether the game accepts it.
#pragma once

#include "passages/text_file.h"

#include <iosfwd>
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

// A character as its code point is written: "U+05D0".
std::string codePoint(char32_t ch);

// The text without the blanks at either end.
std::string_view trimmed(std::string_view text);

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

// Loads one passage with the game's loader and writes either its error
// report, as the game would show it, or a one-line summary. True when the
// game accepts the passage.
bool checkPassage(const std::string& path, std::ostream& out);

// The whole program: args without the program name. Returns the exit code:
// 0 done, 1 a file was refused or could not be read, 2 wrong arguments.
int runKestomarText(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kestomar::authoring
