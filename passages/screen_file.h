// The screen files scr1 .. scr6 (and scr1.e .. scr6.e in eclipse mode): the
// longer texts of the game, shown with their colour marks.
#pragma once

#include "passages/game_state.h"

namespace kestomar {

// Shows screen file number in the current window; a "^^" line sends the
// rest to the bottom window (columns 4..36, rows 23..25).
void showScreenFile(Game& game, int number);

} // namespace kestomar
