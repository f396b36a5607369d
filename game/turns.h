// The turn loops of one and two players and their small actions.
#pragma once

#include "game/game_state.h"

#include <cstdint>

namespace kestomar {

void playOnePlayer(Game& game);
void playTwoPlayers(Game& game);
void viewPassage(Game& game);
void viewInstructions(Game& game);
void quitPrompt(Game& game);

// --- steps shared by every turn loop, the computer's too

// True while some token still has something to find.
bool anyWordHidden(const Game& game);
// The end-of-game test asked before and after each input.
bool gameEnds(Game& game);
// Shows the last guess in colour without solving it: when that guess found
// every word still hidden, this turns them from white to their owner's
// colour before the report.
void endGame(Game& game, std::uint8_t colour);
// At the start of an input: a found guess still waiting is solved now, in
// the colour of the player who found it.
void finishLastGuess(Game& game, std::uint8_t colour);
// The refused fourth passage view: a beep and the message with the name,
// from column on the second status line.
void refusePassageView(Game& game, const ShortText<15>& name, int column);

} // namespace kestomar
