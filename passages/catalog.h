// The passage catalog: the passage directory listed once at start-up.
#pragma once

#include "passages/game_state.h"

namespace kestomar {

// Lists passageDir into the catalog (file names and titles); passageCount
// is 0 when the directory holds no passage file, or cannot be listed.
void scanPassageDirectory(Game& game);

} // namespace kestomar
