// The passage view, and the board's tokens and rule lines as the game
// screen and the passage view draw them.
#pragma once

#include "game/game_state.h"

namespace kestomar {

// Shows the whole passage, words to find in red; rebuilt once per game.
void showPassageView(Game& game);

// Draws one token of board line line (screen row line + 2 with the board
// region set): a word to find masked, or in red in the passage view.
void drawBoardToken(Console& con, int line, const BoardToken& token, bool passageView);
// The "=" lines on screen rows 2 and 23.
void drawRuleLines(Console& con);

} // namespace kestomar
