// The word display options of eclipse mode: one category of marked words
// (and always the "&" words) shown from the start.
#pragma once

#include "game/game_state.h"

#include <cstdint>

namespace kestomar {

void runDisplayOptions(Game& game);
ShortText<30> chooseDisplayOptions(Game& game);
void applyDisplayOptions(Game& game, ShortText<30> marks);
void highlightOption(Game& game, std::uint8_t attribute);

} // namespace kestomar
