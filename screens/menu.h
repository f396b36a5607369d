// The passage menu: pages of 19 titles, the preview question.
#pragma once

#include "passages/game_state.h"

#include <cstdint>

namespace kestomar {

// Lets the player choose selectedPassage and previewWanted; Esc ends the
// program through the goodbye screen.
void choosePassage(Game& game);

} // namespace kestomar
