// The game screen (names, title, labels, masked passage).
#pragma once

#include "passages/game_state.h"

namespace kestomar {

void drawGameScreen(Game& game);

} // namespace kestomar
