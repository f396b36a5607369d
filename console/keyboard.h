// The Hebrew keyboard layout of the game: the Latin keys where the standard
// Israeli layout puts the Hebrew letters give those letters as CP862 bytes,
// and the displaced punctuation moves to the keys where that layout has it.
#pragma once

#include "console/console.h"

#include <cstdint>

namespace kestomar {

// The byte a key gives through the layout; keys outside it pass unchanged.
std::uint8_t mapHebrewKey(std::uint8_t key);

// Reads one key byte and maps it. An extended key gives 0; its scan code
// must then be read with a plain readKey, never through the layout.
std::uint8_t readHebrewKey(Console& console);

} // namespace kestomar
