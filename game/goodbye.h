// The goodbye screen, the program's normal ending.
#pragma once

#include "game/game_state.h"

namespace kestomar {

// Shows the two goodbye lines on an 80-column screen and ends the program
// with exit code 0.
[[noreturn]] void showGoodbye(Game& game);

} // namespace kestomar
