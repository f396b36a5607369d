// The talk around every input: status lines, the announcement of a guess
// and the score line.
#pragma once

#include "game/game_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestomar {

// found / wordsToFind as a whole percentage, halves away from zero, with
// "%" behind; "0%" when there is nothing to find.
std::string scorePercentage(WordCount foundCount, WordCount wordsToFind);

std::uint8_t announceGuess(Game& game, std::string_view guess, WordCount& foundCounter);
void drawScoreLine(Game& game);
void drawStatusLines(Game& game, bool playerOne);

} // namespace kestomar
