// kestomar-text, the passage author's tool: passages and screen files are
// typed in UTF-8 in reading order and stored by the game in CP862 in the
// order the screen shows them. The tool converts between the two and runs
// the game's own loader over a passage to say whether the game accepts it.
#pragma once

#include "passages/text_file.h"
#include "tools/bidi_text.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace kestomar::authoring {

// A character as its code point is written: "U+05D0".
std::string codePoint(char32_t ch);

// The text without the blanks at either end.
std::string_view trimmed(std::string_view text);

// Loads one passage with the game's loader and writes either its error
// report, as the game would show it, or a one-line summary. True when the
// game accepts the passage.
bool checkPassage(const std::string& path, std::ostream& out);

// The whole program: args without the program name. Returns the exit code:
// 0 done, 1 a file was refused or could not be read, 2 wrong arguments.
int runKestomarText(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kestomar::authoring
