// The screen model on top of the console: cursor shapes, the seven numbered
// screen regions, direct cell writes and whole-row save slots.
#pragma once

#include "console/console.h"

#include <cstdint>
#include <vector>

namespace kestomar {

// A saved copy of whole screen rows, in the row width of the mode in force
// when they were saved. Saving into a slot replaces what it held.
struct ScreenImage {
    std::vector<std::uint8_t> bytes;
    [[nodiscard]] bool saved() const { return !bytes.empty(); }
};

enum Region : std::uint8_t {
    regionScreen = 0, // columns 1..40, rows 1..25
    regionHeader = 1, // rows 1..2: title and score line
    regionBoard = 2,  // rows 3..23: board line L on window row L
    regionStatus = 3, // rows 24..25: the two status lines
    regionGuess = 4,  // columns 10..25 of row 24
    regionName1 = 5,  // columns 30..36 of row 13
    regionName2 = 6,  // columns 30..36 of row 18
};

constexpr std::uint8_t attrPlay = 0x70; // black on light grey

// "C" colour, "M" monochrome, "P", "E", or "?" by the video mode number.
char classifyAdapter(const Console& console);
void hideCursor(Console& console);
void showCursor(Console& console);

void saveRows(const Console& console, ScreenImage& slot, int firstRow, int rowCount);
void restoreRows(Console& console, const ScreenImage& slot, int firstRow, int rowCount);

// Selects a region as the window, sets the play attribute and clears it
// when asked. A number above 6 keeps the window.
void setRegion(Console& console, std::uint8_t region, bool clear);

// Sets the attribute bytes of a rectangle (screen coordinates, 40-column
// layout), characters untouched.
void fillCells(Console& console, int x1, int y1, int x2, int y2, std::uint8_t attribute);

// Writes one cell directly (screen coordinates, 40-column layout): no
// cursor movement, no scrolling.
void putCell(Console& console, int x, int y, std::uint8_t character, std::uint8_t attribute);

} // namespace kestomar
