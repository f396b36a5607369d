// The endless game loop: reset, passage menu, load, display options
// (eclipse mode), mode choice, game screen, turns, report; again.
#pragma once

#include "game/game_state.h"

#include <cstdint>

namespace kestomar {

// Plays games for ever; the program ends from inside a game's screens.
[[noreturn]] void runGames(Game& game);
void resetGame(Game& game);
// Shows the mode choice and returns the new game mode (0, 1 or 2).
std::uint8_t chooseGameMode(Game& game);

} // namespace kestomar
