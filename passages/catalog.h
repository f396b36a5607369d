// The passage catalog: the passage directory listed once at start-up.
#pragma once

#include "passages/game_state.h"

#include <string>
#include <string_view>

namespace kestomar {

// Lists passageDir into the catalog (file names and titles); passageCount
// is 0 when the directory holds no passage file, or cannot be listed.
void scanPassageDirectory(Game& game);

// The folder the catalog lists: a folder named with -D as it is given;
// otherwise the default folder in the working directory, or the installed
// data folder's one when the working directory has none.
std::string passageFolder(const Game& game, std::string_view directory);

} // namespace kestomar
