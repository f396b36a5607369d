// The intro (frames, tune, screen file 3) and the title screen.
#pragma once

#include "game/game_state.h"

#include <array>

namespace kestomar {

void showIntro(Game& game);
// The inside of the title screen's large frame as a window (left, top,
// right, bottom): where the instructions, the mode choice and the name
// prompts stand.
inline constexpr std::array<int, 4> titleScreenWindow = {4, 9, 37, 19};

// Leaves the window at titleScreenWindow, inside the large frame.
void showTitleScreen(Game& game);

} // namespace kestomar
