// The turn loops of one and two players and their small actions.
#pragma once

#include "passages/game_state.h"

namespace kestomar {

void playOnePlayer(Game& game);
void playTwoPlayers(Game& game);
void viewPassage(Game& game);
void viewInstructions(Game& game);
void quitPrompt(Game& game);

} // namespace kestomar
