// The game screen (names, title, labels, masked passage) and the passage view.
#pragma once

#include "passages/game_state.h"

namespace kestomar {

void drawGameScreen(Game& game);
// Shows the whole passage, words to find in red; rebuilt once per game.
void showPassageView(Game& game);

} // namespace kestomar
