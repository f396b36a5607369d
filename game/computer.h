// The game against the computer.
#pragma once

#include "game/game_state.h"

namespace kestomar {

void playAgainstComputer(Game& game);
// The word the computer guesses this turn; empty when nothing is left.
ShortText<30> chooseComputerWord(Game& game);

} // namespace kestomar
