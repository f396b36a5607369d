// The end-of-game report.
#pragma once

#include "game/game_state.h"

namespace kestomar {

void showEndReport(Game& game);

} // namespace kestomar
