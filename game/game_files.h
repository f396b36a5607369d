// The game's own files: the passage chosen in the menu, loaded as the game
// loads it, and the screen files shown with the game's settings.
#pragma once

#include "game/game_state.h"
#include "passages/loader.h"

namespace kestomar {

// The most of a passage file the game reads. A passage the loader can fill
// takes at most passageLinesUsed file lines: the title; for each board line
// its own line and, for each of its items, a continued line that brings it
// and a line its group goes on in; the end line. Each is read to lineLimit
// characters and a line end (57,482 bytes in all). A file is longer only
// through continued lines that add nothing and lines longer than lineLimit,
// whose rest is skipped, so the game reads a passage up to the file limit
// of the authors' tool and of the page (1 MiB) and takes the file as ending
// there.
inline constexpr int passageLinesUsed = 1 + boardLines * (1 + 2 * lineSlots) + 1;
inline constexpr std::size_t passageReadLimit = std::size_t{1} << 20;
static_assert(passageReadLimit >= passageLinesUsed * (lineLimit + 2) * 16);

// Reads the chosen passage and fills the board, wordsToFind, patternText
// and hasCategoryMarks from it. A format error ends the program with the
// passage error report; a file that cannot be read, with the run-time error.
void loadChosenPassage(Game& game);

// Shows the passage error report on an 80-column screen and ends the
// program with exit code 0. Each piece stands on a line of its own, the
// first one behind the heading.
[[noreturn]] void reportPassageError(Game& game, const PassageError& error);

// Shows screen file number in the current window, eclipse mode's edition
// in eclipse mode.
void showScreenFile(Game& game, int number);

} // namespace kestomar
