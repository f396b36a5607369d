// A passage as its author typed it (UTF-8, reading order), loaded by the
// game's own loader, and what the loader says of it told in the author's
// terms: the line of the source, the words in reading order. kestomar-text
// check and build use it; any other place where authors write passages can.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestomar::authoring {

// One thing to tell the author about one line of the source.
struct SourceNote {
    int line = 0;        // the source's line, from 1
    int column = 0;      // for a character the code page lacks; 0 otherwise
    std::string message; // the game's message ("num of lettr > 40"), or the tool's
    std::string text;    // the offending text in reading order (UTF-8), blanks trimmed
    std::string hint;    // what the message means in reading order, and the mend
};

struct SourceCheck {
    bool accepted = false;
    std::string title; // the title line in reading order
    int boardLines = 0;
    int wordsToFind = 0;
    bool categoryMarks = false;
    std::vector<SourceNote> errors;   // why the game refuses it; empty when accepted
    std::vector<SourceNote> warnings; // lines longer than the game reads
};

// Whether a file is a source in reading order rather than a game file:
// valid UTF-8 that holds at least one Hebrew character (U+0590 .. U+05FF).
// A game file's Hebrew letters are the bytes 0x80 .. 0x9A, which UTF-8
// never has on their own.
bool isReadingOrderSource(std::string_view bytes);

// Converts the source, loads it with the game's loader, and tells what the
// loader said in the source's own lines.
SourceCheck checkSource(std::string_view utf8Source);

} // namespace kestomar::authoring
