// The intro (frames, tune, screen file 3) and the title screen.
#pragma once

#include "game/game_state.h"

namespace kestomar {

void showIntro(Game& game);
// Leaves the window inside the large frame (columns 4..37, rows 9..19).
void showTitleScreen(Game& game);

} // namespace kestomar
