// Guess matching and the reveal engine, the end-of-game test and the token
// classes of the buying cursor.
#pragma once

#include "game/game_state.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Sets onlySingleLetters (whether only one-letter words are left hidden),
// then tells whether the game is over: every hidden token accepts
// lastGuess, or none is left.
bool noteSingleLettersAndCheckOver(Game& game);

// Whether a hidden token accepts guess (storage order), as typed or with
// the final form of its last letter: the test revealMatches makes.
bool acceptsGuess(const BoardToken& token, std::string_view guess);

// Every text a player can type on the guess line that the hidden token
// accepts, each once, in storage order, in the order its answers hold
// them; none for a token that is not hidden. Entries of the answers that
// the test refuses (an answer not set off by blanks), that hold what the
// guess line does not take (category marks) or that are longer than a
// guess are not among them.
std::vector<std::string> acceptedAnswers(const BoardToken& token);

// The entries of a hidden token's answers that the test accepts but no
// guess can reach: longer than a guess.
std::vector<std::string> untypeableAnswers(const BoardToken& token);

TokenClass classifyToken(const Game& game, int token, int line);

} // namespace kestomar
