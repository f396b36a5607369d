// The sixteen colours of the PC text screen, as the program names them. A
// colour argument of the output operations is one of these, or one plus
// colourBlink to make it blink; an attribute byte holds a foreground in
// bits 0..3 and a background in bits 4..6.
#pragma once

#include <array>
#include <cstdint>

namespace kestomar {

enum Colour : std::uint8_t {
    colourBlack = 0,
    colourBlue = 1,
    colourGreen = 2,
    colourCyan = 3,
    colourRed = 4,
    colourMagenta = 5,
    colourBrown = 6,
    colourLightGrey = 7,
    colourDarkGrey = 8,
    colourLightBlue = 9,
    colourLightGreen = 10,
    colourLightCyan = 11,
    colourLightRed = 12,
    colourLightMagenta = 13,
    colourYellow = 14,
    colourWhite = 15,
};

// The red-green-blue light of each colour on a VGA text screen, by colour
// number.
inline constexpr std::array<std::uint32_t, 16> vgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Added to a colour, makes it blink.
constexpr std::uint8_t colourBlink = 128;

constexpr std::uint8_t blinking(Colour colour) {
    return static_cast<std::uint8_t>(colour + colourBlink);
}

// Player 1 writes in yellow; player 2 and the computer in light red.
constexpr Colour colourPlayer1 = colourYellow;
constexpr Colour colourPlayer2 = colourLightRed;

} // namespace kestomar
