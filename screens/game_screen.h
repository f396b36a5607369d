// The game screen (names, title, labels, masked passage) and the passage view.
#pragma once

#include "passages/game_state.h"

namespace kestomar {

void drawGameScreen(Game& game);
// The pieces of the game screen that show the passage: the title and the
// rule lines (in the whole-screen window), and the passage with its words
// masked (in the board window, which it sets).
void drawPassageHeading(Game& game);
void drawMaskedPassage(Game& game);
// Shows the whole passage, words to find in red; rebuilt once per game.
void showPassageView(Game& game);

} // namespace kestomar
