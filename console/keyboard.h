// The Hebrew keyboard layout of the game: the Latin keys where the standard
// Israeli layout puts the Hebrew letters give those letters as CP862 bytes,
// and the displaced punctuation moves to the keys where that layout has it.
#pragma once

#include <cstdint>

namespace kestomar {

class Console;

// The byte a key gives through the layout; keys outside it pass unchanged.
std::uint8_t mapHebrewKey(std::uint8_t key);

// The layout as the player's own keyboard meets it. A player whose system
// layout is Hebrew already sends the letters as Hebrew and the punctuation
// where that layout puts it: through the game's layout a second time the
// key that types "." would give final tsadi. So the last letter key
// decides: after a letter that came as Hebrew, the punctuation keys the
// game's layout moves are taken as typed; after a small Latin letter (and
// before any letter) every key goes through the game's layout.
class HebrewLayout {
  public:
    std::uint8_t map(std::uint8_t key);

  private:
    bool systemTypesHebrew_ = false;
};

// Reads one key byte and maps it through the console's layout. An extended
// key gives 0; its scan code must then be read with a plain readKey, never
// through the layout.
std::uint8_t readHebrewKey(Console& console);

} // namespace kestomar
