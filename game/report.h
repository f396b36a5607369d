// The end-of-game report.
#pragma once

#include "passages/game_state.h"

namespace kestomar {

void showEndReport(Game& game);

} // namespace kestomar
