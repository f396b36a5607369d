// The game screen (names, title, labels, masked passage).
#pragma once

#include "game/game_state.h"

namespace kestomar {

void drawGameScreen(Game& game);
// The pieces of the game screen that show the passage: the title and the
// rule lines (in the whole-screen window), and the passage with its words
// masked (in the board window, which it sets).
void drawPassageHeading(Game& game);
void drawMaskedPassage(Game& game);
// The score labels of the top row, each player's name (or the computer)
// behind a score of 0%, in the whole-screen window.
void drawScoreLabels(Game& game);

} // namespace kestomar
