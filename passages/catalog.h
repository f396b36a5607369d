// The passage catalog: the passage directory listed once at start-up.
#pragma once

#include "passages/game_state.h"

namespace kestomar {

// Lists passageDir into the catalog (file names and titles); a directory
// without passage files ends the program through the goodbye screen.
void scanPassageDirectory(Game& game);

} // namespace kestomar
