// Buying a whole word (F4) or a first letter (F3) with the board cursor.
#pragma once

#include "game/game_state.h"

#include <cstdint>

namespace kestomar {

// What the board cursor sells: a whole word (F4) or a first letter (F3).
enum class Purchase : std::uint8_t {
    wholeWord,
    firstLetter,
};

enum CursorStep : std::uint8_t {
    stepPreviousToken = 0,
    stepNextToken = 1,
    stepLineUp = 2,
    stepLineDown = 3,
};

// Runs the board cursor for the purchase; true when something was bought.
bool buyOnBoard(Game& game, Purchase purchase);
// True, after the message that says so, when nothing is left to sell.
bool nothingLeftToBuy(Game& game, Purchase purchase);
void moveBoardCursor(Game& game, Purchase purchase, std::uint8_t& line, std::uint8_t& token,
                     CursorStep step);
void findOnLine(Game& game, Purchase purchase);
void highlightToken(Game& game, Purchase purchase, int token, int line);
void unhighlightToken(Game& game, Purchase purchase, int token, int line);

} // namespace kestomar
