// The two one-line editors: player names and guesses, typed right to left,
// a number typed keeping its reading order.
#pragma once

#include "game/game_state.h"

#include <cstddef>
#include <cstdint>

namespace kestomar {

enum GuessAction : std::uint8_t {
    actionQuitPrompt = 0,   // Esc
    actionBuyWord = 1,      // F4
    actionBuyLetter = 2,    // F3
    actionPassageView = 3,  // F2
    actionGuess = 4,        // Enter with a text
    actionInstructions = 5, // F1
};

// The most characters a guess holds.
inline constexpr std::size_t guessLimit = 15;

// Whether the guess line takes the character (CP862): the Hebrew letters,
// digits, "/", "." and "'".
bool acceptedInGuess(std::uint8_t c);

// Reads a name into region 5 when name is not empty on entry, else region 6.
void readNameLine(Game& game, ShortText<15>& name);

// Reads a guess in region 4; function keys and Esc return their actions.
GuessAction readGuessLine(Game& game, ShortText<15>& text);

} // namespace kestomar
