// The game's own files: the passage chosen in the menu, loaded as the game
// loads it, and the screen files shown with the game's settings.
#pragma once

#include "game/game_state.h"
#include "passages/loader.h"

namespace kestomar {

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
