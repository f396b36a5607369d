// The turn at the keyboard, the one- and two-player games made of it, and
// its small actions.
#pragma once

#include "console/colours.h"
#include "game/game_state.h"

#include <cstdint>

namespace kestomar {

// Each player sees the passage at most this many times a game.
inline constexpr std::uint8_t passageViewLimit = 3;

void playOnePlayer(Game& game);
void playTwoPlayers(Game& game);
// How long the passage view called up in play stays, in counts of
// waitKeyOrTimeout (any key goes back sooner).
inline constexpr std::uint8_t passageViewWait = 5;
void viewPassage(Game& game);
void viewInstructions(Game& game);
// Esc goes back to the guess line, F10 leaves the program, F1 asks for a new
// game; true when it did, which also ends the turn.
bool quitPrompt(Game& game);

// What tells the turns at the keyboard of the three games apart.
struct TurnRules {
    // 1 or 2: whose counters, name and found words the turn keeps.
    int player = 1;
    // The colour of whoever moved before: the guess still waiting at the
    // first input, and the words shown when the game ends, are normally
    // theirs.
    std::uint8_t previousColour = colourPlayer1;
    // A guess that finds or misses something, a bought word and a new game
    // end the turn; in the one-player game the one turn runs to the end.
    bool turnsPass = true;
    // F3 sells one first letter a cycle, to whoever asks first; a refused
    // F3 is silent, and an F3 left with Esc is used up all the same.
    bool oneLetterACycle = true;
    // Whatever the action, a result still "not found" grants one second
    // input in the turn (against the computer).
    bool secondTry = false;
    // Where the refused passage view's message starts on its line.
    int refusalColumn = 2;
};

// One turn at the keyboard, input after input while the player keeps it.
// Returns true when the game has ended.
bool playTurn(Game& game, const TurnRules& rules);

// --- steps shared by every turn, the computer's too

// True while some token still has something to find.
bool anyWordHidden(const Game& game);
// The end-of-game test asked before and after each input.
bool gameEnds(Game& game);
// Shows the last guess in colour without solving it: when that guess found
// every word still hidden, this turns them from white to their owner's
// colour before the report.
void showLastGuessInColour(Game& game, std::uint8_t colour);
// At the start of an input: a found guess still waiting is solved now, in
// the colour of the player who found it.
void finishLastGuess(Game& game, std::uint8_t colour);
// The refused fourth passage view: a beep and the message with the name,
// from column on the second status line.
void refusePassageView(Game& game, const ShortText<15>& name, int column);

} // namespace kestomar
