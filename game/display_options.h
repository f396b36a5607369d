// The word display options of eclipse mode: one category of marked words
// (and always the "&" words) shown from the start.
#pragma once

#include "game/game_state.h"

#include <cstdint>
#include <string_view>

namespace kestomar {

// The category marks of the options: option n stands for the n-th mark, in
// the order screen file 4 lists them.
inline constexpr std::string_view categoryMarks = "~^*#=";
// Words marked "&" are always shown, whatever the player chooses.
inline constexpr char alwaysShownMark = '&';

void runDisplayOptions(Game& game);
ShortText<30> chooseDisplayOptions(Game& game);
void applyDisplayOptions(Game& game, ShortText<30> marks);
void highlightOption(Game& game, std::uint8_t attribute);

} // namespace kestomar
