// The passage menu: pages of 19 titles, the preview question.
#pragma once

#include "game/game_state.h"

#include <cstdint>

namespace kestomar {

// Lets the player choose selectedPassage and previewWanted; Esc ends the
// program through the goodbye screen.
void choosePassage(Game& game);

// Where the menu stands while it runs.
struct MenuState {
    std::uint16_t menuPage = 0;     // the page shown, from 0
    std::uint16_t lastMenuPage = 0; // (passageCount - 1) div 19
    std::uint16_t lastMenuRow = 0;  // title rows on the page shown
    std::uint8_t menuRow = 1;       // the selection bar's row in the board window
};

constexpr int titlesPerPage = 19;

// Draws page menuPage with its label and page keys; sets lastMenuRow.
void drawMenuPage(Game& game, MenuState& menu);
// The selection bar over columns 2..39 of menuRow: white on black, or back
// to blue on light grey. Only attributes change.
void highlightMenuRow(Game& game, const MenuState& menu);
void unhighlightMenuRow(Game& game, const MenuState& menu);

} // namespace kestomar
