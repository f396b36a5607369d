// Guess matching and the reveal engine, the end-of-game test and the token
// classes of the buying cursor.
#pragma once

#include "game/game_state.h"

#include <cstdint>
#include <string_view>

namespace kestomar {

enum TokenClass : std::uint8_t {
    hiddenOneLetter = 0,
    hiddenWord = 1,
    nothingHidden = 2,
};

// Reveals every hidden token that accepts guess (or its final-letter form),
// drawing its word in colour; clears the answers and counts when asked. A
// colour of 128 and above blinks, pauses, and redraws steadily. Leaves
// region 3 selected. Returns a MatchResult.
std::uint8_t revealMatches(Game& game, std::string_view guess, bool clearAnswers,
                           WordCount* counter, std::uint8_t colour);

// True when every hidden token accepts lastGuess (or none is left); sets
// onlySingleLetters.
bool isGameOver(Game& game);

TokenClass classifyToken(const Game& game, int token, int line);

} // namespace kestomar
