// Buying a whole word (F4) or a first letter (F3) with the board cursor.
#pragma once

#include "game/game_state.h"

#include <cstdint>

namespace kestomar {

enum CursorStep : std::uint8_t {
    stepPreviousToken = 0,
    stepNextToken = 1,
    stepLineUp = 2,
    stepLineDown = 3,
};

// Runs the board cursor in the mode of buyWholeWord; turnOver tells on
// return whether something was bought.
void buyOnBoard(Game& game);
bool nothingLeftToBuy(Game& game);
void moveBoardCursor(Game& game, std::uint8_t& line, std::uint8_t& token, CursorStep step);
void findOnLine(Game& game);
void highlightToken(Game& game, int token, int line);
void unhighlightToken(Game& game, int token, int line);

} // namespace kestomar
