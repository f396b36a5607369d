// The passage loader: a passage file parsed from the right end of each line
// (the start of the line in reading order) into the board.
#pragma once

#include "passages/game_state.h"
#include "passages/text_file.h"

#include <cstdint>
#include <string_view>

namespace kestomar {

enum ScanResult : std::uint8_t {
    wordToken = 0,  // word characters and blanks; the ending character stays
    groupToken = 1, // an answer group's text, then the blanks right of its "]"
    markToken = 2,  // the blanks right of a mark, then the mark
    lineEnd = 3,
};

// Fills the board, wordsToFind, patternText and hasCategoryMarks from the
// selected passage; a format error ends the program with its report.
void loadPassage(Game& game);

} // namespace kestomar
